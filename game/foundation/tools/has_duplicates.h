#pragma once

#include <algorithm>
#include <functional>

namespace Corvane::Tarnwick {

/// Whether two elements have an equal `getter` value. Quadratic: for checking short authored lists.
template <class Sequence, class Getter = std::identity>
bool HasDuplicates(const Sequence& sequence, Getter getter = {}) {
  return std::ranges::any_of(sequence, [&](const auto& element) {
    return std::ranges::count(sequence, std::invoke(getter, element), getter) > 1;
  });
}

}  // namespace Corvane::Tarnwick
