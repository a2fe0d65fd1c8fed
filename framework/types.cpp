#include "framework/types.h"

namespace Corvane {

void RegisterFrameworkTypes(TypeRegistry& types) {
  RegisterFrameworkCoreTypes(types);
  RegisterSavesTypes(types);
  RegisterAnalyticsTypes(types);
  RegisterConsentTypes(types);
}

}  // namespace Corvane
