#pragma once

#include "engine/inject/container.h"
#include "framework/core/binding/injectable.h"

namespace Corvane {

/// Flags.
enum class BuildType { Debug = 1, Release = 2, Any = 3 };
/// Flags.
enum class PlatformType { Editor = 1, IOS = 2, Android = 4, Mobile = 6, Any = 7 };
/// Lower values install first.
enum class Priority { Highest = 5, High = 10, Simple = 100, Low = 1000 };

/// What a module does once during start-up, after consent and before the save is read. It is injected just
/// before that.
class IModuleInitializer {
 public:
  virtual ~IModuleInitializer() = default;
  virtual void Prepare() = 0;
};

/// One feature's bindings in the app container. Modules are listed in app/modules.cpp.
///
/// A module is injected right before it installs, so its `Init` can ask only for what earlier modules have
/// bound. It is gone once all have installed. Signals are declared on `container.Resolve<SignalBus>()`.
class ModuleInstaller {
 public:
  virtual ~ModuleInstaller() = default;

  virtual void InstallBindings(Container& container) = 0;

  virtual Injectable<IModuleInitializer> ModuleInitializer() const { return {}; }
  virtual BuildType SupportedBuildType() const { return BuildType::Any; }
  virtual PlatformType SupportedPlatformType() const { return PlatformType::Any; }
  virtual Priority GetPriority() const { return Priority::Simple; }
};

}  // namespace Corvane
