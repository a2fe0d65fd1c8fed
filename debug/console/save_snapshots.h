#pragma once

#include <algorithm>
#include <vector>

#include "engine/assets/asset.h"

namespace Corvane::Tarnwick {

/// A save kept as its JSON text. The driver's `snapshot` command writes these.
class ASaveSnapshot : public Asset {
 public:
  /// Milliseconds since 1970.
  int64_t TimeStamp() const { return timeStampRaw; }
  const std::string& Data() const { return data; }

 private:
  std::string name;
  int64_t timeStampRaw = 0;
  std::string timeStamp;
  std::string data;

  FIELDS(ASaveSnapshot, (Asset), (data), (name, timeStampRaw, timeStamp));
};

class DeviceSaveSnapshot : public ASaveSnapshot {
  FIELDS(DeviceSaveSnapshot, (ASaveSnapshot), (), ());
};

class DeviceSaveSnapshotCollection : public Asset {
 public:
  static constexpr char kPath[] = "Snapshots/Collection";

  // Both give null when there is none.
  const DeviceSaveSnapshot* Get(std::string_view snapshotName) const {
    const auto found = std::ranges::find(list, snapshotName, &Asset::AssetName);
    return found == list.end() ? nullptr : *found;
  }
  const DeviceSaveSnapshot* Get(int snapshotIndex) const {
    return snapshotIndex >= 0 && snapshotIndex < std::ssize(list) ? list[snapshotIndex] : nullptr;
  }

  std::vector<const DeviceSaveSnapshot*> list;

  FIELDS(DeviceSaveSnapshotCollection, (Asset), (list), ());
};

}  // namespace Corvane::Tarnwick
