/*
 * Makes the ad configuration, the ad settings and the fake ad window known to the type registry.
 */
#include "framework/types.h"

#include "engine/assets/type_registry.h"
#include "engine/ui/text.h"
#include "framework/ads/ads_config.h"
#include "framework/ads/fake/fake_ads_provider.h"
#include "framework/ads/mediation/mediation_ads_settings.h"

namespace Corvane {

void RegisterAdsTypes(TypeRegistry& types) {
  using namespace Ads;
  types.Add<AdsConfig>();
  types.Add<Mediation::MediationAdsSettings>();
  types.Add<Fake::FakeAdsSettings>();
  // The two methods are registered under strings as well, so renaming either in C++ must leave its
  // string as it is for data that refers to it.
  types.Add<Fake::FakeAdsWindow>()
      .Method("Watch", &Fake::FakeAdsWindow::Watch)
      .Method("Cancel", &Fake::FakeAdsWindow::Cancel);
}

}  // namespace Corvane
