/*
 * Parses colour texts into tones and later resolves a tone to a colour. Reading strips the factors
 * from the end and checks that a name exists, while Resolve looks the name up again, so a
 * recolouring can still replace it.
 */
#include "engine/render/models/palette.h"

#include <charconv>

#include "engine/assets/data_codec.h"
#include "engine/core/color_text.h"

namespace Corvane {
namespace {

/// Takes `sign` and the number after it off the end of `text`; 1 when there is none.
float TakeFactor(std::string_view& text, char sign, const DataNode& node) {
  const size_t at = text.rfind(sign);
  if (at == text.npos) return 1;
  // A bare "brick*" leaves nothing to parse and the factor at -1, which the range check refuses.
  // That check is negated so that NaN fails too.
  float factor = -1;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + at + 1, end, factor).ptr != end || !(factor >= 0 && factor <= 100)) {
    node.Fail("must be a colour like brick, brick*0.8, glass/0.5 or #f2a541*1.1/0.5");
  }
  text = text.substr(0, at);
  return factor;
}

}  // namespace

Color Brightened(const Color& color, float factor) {
  return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

const Palette& Palette::Shared() { return Resources::Current().Load<Palette>("Models/Palette"); }

Tone Tone::Read(const DataNode& node, const ToneList& ownNames) {
  std::string_view text = node.AsText();
  Tone tone;
  // Opacity goes first because it stands last: "brick*0.8/0.5" becomes "brick*0.8", then "brick".
  // The other way round, the number after the star would not reach the end of the text.
  tone.opacity = TakeFactor(text, '/', node);
  tone.brightness = TakeFactor(text, '*', node);
  if (const std::optional<Color> literal = ParseColor(text)) {
    tone.base = *literal;
    return tone;
  }

  tone.name = text;
  const ColorTable& palette = Palette::Shared().colors;
  if (const auto shared = palette.find(text); shared != palette.end()) {
    tone.base = shared->second;
  } else if (std::ranges::count(ownNames, text, &ToneList::value_type::first) == 0) {
    // A name found only in `ownNames` passes with `base` left at its default; its colour has to
    // come from the table given to Resolve.
    node.Fail(fmt::format("there is no colour named \"{}\"", text));
  }
  return tone;
}

Color Tone::Resolve(const ColorTable& named) const {
  const auto found = named.find(name);
  const Color color = found == named.end() ? base : found->second;
  // Both factors also apply to a replaced colour. Opacity multiplies the colour's own: 0.8 with
  // "/0.5" gives 0.4.
  return Brightened(color, brightness).WithAlpha(color.a * opacity);
}

}  // namespace Corvane
