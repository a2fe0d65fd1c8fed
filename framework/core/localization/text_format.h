#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Corvane {

/// Fills "{0}", "{1}" and so on from `args`, then picks the plural forms, then turns each backslash and "n"
/// into a line break. A placeholder without its argument throws, and so do placeholders that would make the
/// text longer than 1024 characters.
///
/// "[0|egg|eggs]" picks by argument 0: the first form for 1, 21, 101, the second for 2 to 4, 22, and an
/// optional third for all the rest. In a form, "$1" to "$4" stand for the parts of its construct. What a
/// construct turns into is never searched for constructs again.
std::string ProcessArgsAndPlurals(std::string_view text, const std::vector<std::string>& args);

/// The first piece of `text` that begins as a plural construct, a bracket and then a bar, but is none that
/// `ProcessArgsAndPlurals` can read with an argument from 0 to 9; empty when there is none.
std::string FindBrokenPlural(std::string_view text);

}  // namespace Corvane
