#pragma once

#include "framework/core/modules/module_installer.h"

namespace Corvane::Ads {

/// The ad signals and the `Advertiser`, over whichever provider another module has bound.
class AdsInstaller : public ModuleInstaller {
 public:
  void InstallBindings(Container& container) override;
  Priority GetPriority() const override { return Priority::Low; }
};

class MediationAdsInstaller : public ModuleInstaller {
 public:
  void InstallBindings(Container& container) override;
  PlatformType SupportedPlatformType() const override { return PlatformType::Mobile; }
};

/// Binds the fake provider, unless an earlier module has bound a real one.
class FakeAdsInstaller : public ModuleInstaller {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace Corvane::Ads
