/*
 * Loads the `Config` assets under "Configs" and binds each one that is found, so a new config
 * needs no code here.
 */
#include "framework/core/modules/configs_installer.h"

#include "engine/assets/resources.h"
#include "framework/core/modules/config.h"

namespace Corvane {
namespace {

constexpr std::string_view kConfigsPath = "Configs";

}  // namespace

void ConfigsInstaller::InstallBindings(Container& container) {
  for (Config* config : Resources::Current().LoadAll<Config>(kConfigsPath)) {
    container.BindByActualType<IConfig>(*config);
  }
}

}  // namespace Corvane
