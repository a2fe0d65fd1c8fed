#pragma once

#include "engine/assets/asset_folders.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "framework/types.h"
#include "tests/support/temp_folder.h"

namespace Corvane {

/// A silent engine on a data folder of its own.
struct FuzzEngine {
  FuzzEngine() {
    Log::EchoFrom(Log::Level::Silent);
    RegisterFrameworkTypes(Resources::Current().Types());
  }

  TempFolder data;
  Engine engine{{.assetFolders = ShippedAssetFolders(), .dataFolder = data.Path()}};
};

/// Each fuzzer defines this. It may throw nothing.
void Fuzz(std::string_view input);

}  // namespace Corvane
