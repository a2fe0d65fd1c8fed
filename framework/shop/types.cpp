/*
 * Registers the shop's two actions for purchase results, so that data may name them.
 */
#include "framework/types.h"

#include "engine/assets/type_registry.h"
#include "framework/shop/item_bought_actions.h"

namespace Corvane {

void RegisterShopTypes(TypeRegistry& types) {
  types.Add<Shops::ItemBoughtSucceededAction>();
  types.Add<Shops::ItemBoughtFailedAction>();
}

}  // namespace Corvane
