#pragma once

#include <string>

#include "engine/core/fields.h"

namespace Corvane {

/// Data loaded once by `Resources` and shared by all who use it. It outlives them, so they hold a plain
/// pointer.
class Asset : public Authored {
 public:
  /// Its "$name", or else the name of its file.
  const std::string& AssetName() const { return assetName; }
  /// The path that loads it; for an unnamed asset inside another, that of its file.
  const std::string& AssetPath() const { return assetPath; }

 protected:
  /// Derives whatever follows from the fields, once all that they refer to is read and before `Validate`.
  virtual void OnLoaded() {}

 private:
  friend class Resources;

  std::string assetName;
  std::string assetPath;

  FIELDS(Asset, (), (), ());
};

}  // namespace Corvane
