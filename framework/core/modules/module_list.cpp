/*
 * Filters the added modules by build and platform, orders them by priority and installs them in
 * that order. `ModuleInitializer` is asked of each module before it is injected, so it cannot rely
 * on injected members. The bus and the holder are bound first, so that the modules can already
 * resolve them.
 */
#include "framework/core/modules/module_list.h"

#include <algorithm>

#include "engine/inject/signal_bus.h"

namespace Corvane {
namespace {

// Every build runs the modules of the released game, so that what is tested is what ships.
constexpr BuildType kCurrentBuild = BuildType::Release;
constexpr PlatformType kCurrentPlatform = PlatformType::Android;

template <class Flags>
bool HasFlag(Flags flags, Flags flag) {
  // One shared bit is enough: Mobile (6) matches Android (4), Editor (1) does not.
  return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

}  // namespace

void ModuleList::Install(Container& container) const {
  const std::vector<Injectable<ModuleInstaller>> active = FindActiveModules();
  std::vector<Injectable<IModuleInitializer>> initializers;
  for (const auto& module : active) {
    if (auto initializer = module->ModuleInitializer()) initializers.push_back(std::move(initializer));
  }

  container.Bind<SignalBus>();
  container.Bind<InitializersHolder>(initializers);
  for (const auto& module : active) module.InjectedBy(container).InstallBindings(container);
}

std::vector<Injectable<ModuleInstaller>> ModuleList::FindActiveModules() const {
  const auto priorityOf = [](const auto& module) { return module->GetPriority(); };
  std::vector<Injectable<ModuleInstaller>> active;
  for (const auto& module : modules) {
    if (HasFlag(module->SupportedBuildType(), kCurrentBuild) &&
        HasFlag(module->SupportedPlatformType(), kCurrentPlatform)) {
      // `upper_bound` inserts behind equal priorities, which keeps the order of adding.
      active.insert(std::ranges::upper_bound(active, priorityOf(module), {}, priorityOf), module);
    }
  }
  return active;
}

}  // namespace Corvane
