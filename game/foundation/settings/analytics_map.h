/*
 * Finds the event key of an asset by comparing pointers in list order, so the first of two entries
 * for the same asset counts.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/assets/asset.h"

namespace Corvane::Tarnwick {

/// The names under which analytics events know craftables, stats and shop items.
class AnalyticsMap : public Asset {
 public:
  struct Pair {
    const Asset* object = nullptr;
    std::string eventKey;

    FIELDS(Pair, (), (object, eventKey), ());
  };

  bool Exist(const Asset* asset) const { return KeyOf(asset).has_value(); }

  // The view points into the string of the map's entry, so it must not outlive this asset.
  std::optional<std::string_view> KeyOf(const Asset* asset) const {
    const auto found = std::ranges::find(map, asset, &Pair::object);
    if (found == map.end()) return std::nullopt;
    return found->eventKey;
  }

 private:
  std::vector<Pair> map;

  FIELDS(AnalyticsMap, (Asset), (), (map));
};

}  // namespace Corvane::Tarnwick
