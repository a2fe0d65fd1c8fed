#pragma once

#include "engine/assets/asset.h"

namespace Corvane::Saves {

class SerializationVersion : public Asset {
 public:
  void Validate() const override {
    CheckField(minimumVersion <= currentVersion, "minimumVersion", "must not be above currentVersion");
  }

  int currentVersion = 1;
  int minimumVersion = 1;

  FIELDS(SerializationVersion, (Asset), (), (currentVersion, minimumVersion));
};

/// The format versions, from "Settings/SerializationVersion". Main thread only.
namespace Serialization {

/// What every new header is stamped with.
int CurrentVersion();
/// Saves below it are dropped.
int MinimumVersion();

}  // namespace Serialization

}  // namespace Corvane::Saves
