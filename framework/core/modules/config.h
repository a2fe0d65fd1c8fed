#pragma once

#include "engine/assets/asset.h"

namespace Corvane {

class IConfig {
 public:
  virtual ~IConfig() = default;
  virtual const std::string& Name() const = 0;
};

/// An asset that needs no installer: put under "Configs/", it is bound as its own class and as `IConfig`.
class Config : public Asset, public IConfig {
 public:
  const std::string& Name() const override { return AssetName(); }

  FIELDS(Config, (Asset), (), ());
};

}  // namespace Corvane
