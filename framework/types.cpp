/*
 * Passes one registry through the registration function of each framework area in turn.
 */
#include "framework/types.h"

namespace Corvane {

void RegisterFrameworkTypes(TypeRegistry& types) {
  RegisterFrameworkCoreTypes(types);
  RegisterSavesTypes(types);
  RegisterAdsTypes(types);
  RegisterShopTypes(types);
  RegisterAnalyticsTypes(types);
  RegisterConsentTypes(types);
}

}  // namespace Corvane
