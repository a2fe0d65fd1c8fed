/*
 * Adds `HouseAdCard` to the type registry, with `Click` and `Close` registered under those names.
 */
#include "engine/types.h"

#include "engine/assets/type_registry.h"
#include "engine/services/house_ad_card.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Corvane {

void RegisterServiceTypes(TypeRegistry& types) {
  types.Add<HouseAdCard>().Method("Click", &HouseAdCard::Click).Method("Close", &HouseAdCard::Close);
}

}  // namespace Corvane
