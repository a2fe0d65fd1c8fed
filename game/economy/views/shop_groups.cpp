/*
 * Builds the grouped shop from templates: the window makes a view for each group worth showing,
 * and that view makes one for each item still on sale. Both keep what they made in a list.
 */
#include "game/economy/views/shop_groups.h"

#include <algorithm>

#include "framework/shop/shop_item.h"

namespace Corvane::Tarnwick::Views {

ShopGroupView& ShopGroupViewsFactory::Create(const ShopGroup& group, Object& parent) const {
  return group.shopGroupViewTemplate.Instantiate(parent);
}

void ShopGroupView::Initialize(const ShopGroup& group) {
  for (Shops::ShopItem* item : group.shopItems) {
    if (item->BoughtLimitExhausted()) continue;
    ShopItemView& view = factory->Create(group.shopItemViewTemplate, *itemsParent);
    view.Initialize(*item);
    itemViews.push_back(view);
  }
}

void ShopWindow::Start() {
  for (const ShopGroup* group : groups) {
    // all_of is true for an empty list, so a group without items is skipped like one that is
    // bought out.
    if (std::ranges::all_of(group->shopItems, &Shops::ShopItem::BoughtLimitExhausted)) continue;
    ShopGroupView& view = factory->Create(*group, *viewsParent);
    view.Initialize(*group);
    groupViews.push_back(view);
  }
}

}  // namespace Corvane::Tarnwick::Views
