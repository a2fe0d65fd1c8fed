#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "framework/core/windows/window.h"
#include "game/economy/views/shop_item_view.h"

/// The shop of the level flow, which lists items group by group. The game's own is `UI::ShopWindow`.
namespace Corvane::Tarnwick::Views {

class ShopGroupView;

class ShopGroup : public Asset {
 public:
  Template<ShopItemView> shopItemViewTemplate;
  Template<ShopGroupView> shopGroupViewTemplate;
  std::vector<Shops::ShopItem*> shopItems;

  FIELDS(ShopGroup, (Asset), (shopItemViewTemplate, shopGroupViewTemplate), (shopItems));
};

class ShopItemViewsFactory {
 public:
  ShopItemView& Create(Template<ShopItemView> view, Object& parent) const { return view.Instantiate(parent); }
};

class ShopGroupViewsFactory {
 public:
  ShopGroupView& Create(const ShopGroup& group, Object& parent) const;
};

/// Lists the items of a group that are not bought out when it is made.
class ShopGroupView : public Component {
 public:
  void Init(const ShopItemViewsFactory& viewsFactory) { factory = &viewsFactory; }

  void Initialize(const ShopGroup& group);
  const std::vector<Ref<ShopItemView>>& ItemViews() const { return itemViews; }

 private:
  Ref<Object> itemsParent;
  const ShopItemViewsFactory* factory = nullptr;
  std::vector<Ref<ShopItemView>> itemViews;

  FIELDS(ShopGroupView, (Component), (itemsParent), ());
};

/// Lists the groups that have anything left to buy when it opens.
class ShopWindow : public Window {
 public:
  void Init(const ShopGroupViewsFactory& viewsFactory) { factory = &viewsFactory; }

  const std::vector<Ref<ShopGroupView>>& GroupViews() const { return groupViews; }

 private:
  void Start() override;

  Ref<Object> viewsParent;
  std::vector<const ShopGroup*> groups;
  const ShopGroupViewsFactory* factory = nullptr;
  std::vector<Ref<ShopGroupView>> groupViews;

  FIELDS(ShopWindow, (Window), (viewsParent, groups), ());
};

}  // namespace Corvane::Tarnwick::Views
