/*
 * Small helpers over ranges that return new values and leave the source as it was. The ones that
 * must return an item throw on an empty range, while the others return an empty result.
 */
#pragma once

#include <algorithm>
#include <ranges>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/engine.h"

namespace Corvane::EnumerableExtensions {

/// The converted items, joined by ", ".
template <std::ranges::range Items, class Converter>
std::string AsString(const Items& items, Converter convert) {
  std::string text;
  const char* separator = "";
  // `exchange` yields "" for the first item and ", " from then on, so no separator is left over at
  // either end.
  for (const auto& item : items)
    text.append(std::exchange(separator, ", ")).append(std::invoke(convert, item));
  return text;
}

/// The first item with each key, in order.
template <std::ranges::range Items, class KeyOf, class Item = std::ranges::range_value_t<Items>>
std::vector<Item> DistinctBy(const Items& items, KeyOf keyOf) {
  // The set only tells whether a key was met, so keys need an ordering; the vector keeps the order
  // of the items.
  std::set<std::decay_t<std::invoke_result_t<KeyOf&, const Item&>>> seen;
  std::vector<Item> distinct;
  for (const Item& item : items) {
    if (seen.insert(std::invoke(keyOf, item)).second) distinct.push_back(item);
  }
  return distinct;
}

/// The first of those with the largest projection.
template <std::ranges::forward_range Items, class Projection>
auto MaxBy(const Items& items, Projection projection) {
  if (std::ranges::empty(items)) throw std::logic_error("Empty list");
  return *std::ranges::max_element(items, {}, projection);
}

template <std::ranges::forward_range Items>
auto RandomElement(const Items& items, Rng& generator = Random()) {
  const int count = static_cast<int>(std::ranges::distance(items));
  if (count == 0) throw std::logic_error("The source sequence is empty.");
  // The upper bound must be exclusive, as `count` itself would be past the end.
  return *std::ranges::next(std::ranges::begin(items), generator.Range(0, count));
}

/// A copy in random order.
template <std::ranges::range Items>
auto Shuffle(const Items& items) {
  std::vector<std::ranges::range_value_t<Items>> shuffled(std::ranges::begin(items), std::ranges::end(items));
  const int count = static_cast<int>(shuffled.size());
  // Each place draws from the items not yet placed, itself included. Drawing from the whole range
  // would favour some orders: three items have 27 equally likely draws, which cannot be shared
  // evenly among 6 orders.
  for (int i = 0; i < count; ++i) std::swap(shuffled[i], shuffled[Random().Range(i, count)]);
  return shuffled;
}

}  // namespace Corvane::EnumerableExtensions
