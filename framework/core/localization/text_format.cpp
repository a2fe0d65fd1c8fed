#include "framework/core/localization/text_format.h"

#include <algorithm>
#include <map>
#include <regex>

#include <fmt/args.h>

#include "engine/core/log.h"
#include "framework/core/tools/parse_integer.h"

namespace Corvane {
namespace {

/// Far more than a screen can show.
constexpr int kMostFormattedChars = 1024;

/// An argument of a text. Its placeholder may ask for no width or precision over `kMostFormattedChars`, since
/// a width is filled in whole: "{:2147483647}" would take two gigabytes.
struct Argument {
  std::string_view text;
};

}  // namespace
}  // namespace Corvane

template <>
struct fmt::formatter<Corvane::Argument> : formatter<std::string_view> {
  format_parse_context::iterator parse(format_parse_context& context) {
    const auto begin = context.begin(), end = formatter<std::string_view>::parse(context);
    int number = 0;
    for (auto at = begin; at != end; ++at) {
      number = *at >= '0' && *at <= '9'
                   ? std::min(number * 10 + (*at - '0'), Corvane::kMostFormattedChars + 1)
                   : 0;
      if (number > Corvane::kMostFormattedChars)
        throw format_error(
            fmt::format("A placeholder asks for more than {} characters", Corvane::kMostFormattedChars));
    }
    return end;
  }

  format_context::iterator format(const Corvane::Argument& argument, format_context& context) const {
    return formatter<std::string_view>::format(argument.text, context);
  }
};

namespace Corvane {
namespace {

/// The groups of `PluralConstruct`.
enum Group { kArgument = 1, kSingular, kPlural2, kPlural5 };

const std::regex& PluralConstruct() {
  // The digits of other scripts, in UTF-8, are matched only so that the slip can be reported.
  static const std::string digit =
      "[0-9]|\xD9[\xA0-\xA9]|\xDB[\xB0-\xB9]|\xE0\xA5[\xA6-\xAF]|\xE0\xB9[\x90-\x99]|\xEF\xBC[\x90-\x99]";
  // No form can hold the sign that ends it, so a construct that is never closed is given up at once.
  static const std::regex construct(R"(\[()" + digit +
                                    R"()\|([^|\r\n]*)\|([^|\]\r\n]*)(?:\|([^\]\r\n]*))?\])");
  return construct;
}

std::string Format(std::string_view text, const std::vector<std::string>& args) {
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  for (const std::string& arg : args) store.push_back(Argument{arg});
  std::string formatted = fmt::vformat(text, store);
  if (formatted.size() > kMostFormattedChars)
    throw fmt::format_error(fmt::format("A text grows past {} characters", kMostFormattedChars));
  return formatted;
}

Group FormFor(int count) {
  const int lastTwo = count % 100;
  if (lastTwo > 10 && lastTwo < 20) return kPlural5;
  const int last = lastTwo % 10;
  return last == 1 ? kSingular : last >= 2 && last <= 4 ? kPlural2 : kPlural5;
}

Group ChooseForm(const std::smatch& construct, const std::vector<std::string>& args) {
  const std::optional<int> index = ParseInteger(construct.str(kArgument));
  if (!index) {
    Log::Warning(
        "Cannot parse argument number in plural forms construction {}, {}. Replacing with plural5 form.",
        construct.str(), construct.str(kArgument));
    return kPlural5;
  }
  if (*index >= std::ssize(args)) {
    Log::Warning(
        "Not enough parameters in localized string. Number of parameters is {}, but argNumber is {} in "
        "plural forms construction {}. Replacing with plural5 form.",
        args.size(), *index, construct.str());
    return kPlural5;
  }
  const std::optional<int> count = ParseInteger(args[*index]);
  if (!count) {
    Log::Warning(
        "Cannot parse argument {}, which is {}. Problem in plural forms construction {}. Replacing it with "
        "plural5 form.",
        *index, args[*index], construct.str());
    return kPlural5;
  }
  return FormFor(*count);
}

std::string Expand(const std::smatch& construct, const std::vector<std::string>& args) {
  const Group form = ChooseForm(construct, args);
  return construct.format(construct.str(construct[form].matched ? form : kPlural2));
}

std::string ProcessPlurals(const std::string& text, const std::vector<std::string>& args) {
  std::map<std::string, std::string> expansions;
  std::string result;
  auto rest = text.begin();
  for (std::sregex_iterator found(text.begin(), text.end(), PluralConstruct()), end; found != end; ++found) {
    const auto [expansion, isNew] = expansions.try_emplace(found->str());
    if (isNew) expansion->second = Expand(*found, args);
    result += found->prefix().str() + expansion->second;
    rest = found->suffix().first;
  }
  return result.append(rest, text.end());
}

/// What a construct begins with: a bracket, and then a bar before any other bracket or line break.
const std::regex& PluralOpening() {
  static const std::regex opening(R"(\[[^\[\]|\r\n]*\|)");
  return opening;
}

}  // namespace

std::string ProcessArgsAndPlurals(std::string_view text, const std::vector<std::string>& args) {
  std::string result = ProcessPlurals(Format(text, args), args);
  for (size_t at = 0; (at = result.find("\\n", at)) != std::string::npos;) result.replace(at, 2, "\n");
  return result;
}

std::string FindBrokenPlural(std::string_view text) {
  constexpr auto kFromHere = std::regex_constants::match_continuous;
  for (auto at = text.begin(); (at = std::find(at, text.end(), '[')) != text.end();) {
    std::match_results<std::string_view::const_iterator> construct;
    // The digits of other scripts take more than one byte.
    if (std::regex_search(at, text.end(), construct, PluralConstruct(), kFromHere) &&
        construct.length(kArgument) == 1) {
      at = construct[0].second;
    } else if (std::regex_search(at, text.end(), PluralOpening(), kFromHere)) {
      const auto end = std::find(at, text.end(), ']');
      return std::string(at, end == text.end() ? end : end + 1);
    } else {
      ++at;
    }
  }
  return {};
}

}  // namespace Corvane
