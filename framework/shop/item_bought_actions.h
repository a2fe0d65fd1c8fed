#pragma once

#include "engine/assets/callback_list.h"
#include "engine/scene/component.h"
#include "framework/shop/shop_item.h"

namespace Corvane::Shops {

/// Makes its calls whenever its item is bought.
class ItemBoughtSucceededAction : public Component {
 private:
  void Start() override {
    whileAlive += shopItem->ItemBoughtSucceededEvent.Subscribe(&onItemBoughtSucceeded, &CallbackList::Invoke);
  }

  const ShopItem* shopItem = nullptr;
  CallbackList onItemBoughtSucceeded;

  FIELDS(ItemBoughtSucceededAction, (Component), (shopItem), (onItemBoughtSucceeded));
};

/// Makes its calls whenever a purchase of its item fails.
class ItemBoughtFailedAction : public Component {
 private:
  void Start() override {
    whileAlive += shopItem->ItemBoughtFailedEvent.Subscribe(&onItemBoughtFailed, &CallbackList::Invoke);
  }

  const ShopItem* shopItem = nullptr;
  CallbackList onItemBoughtFailed;

  FIELDS(ItemBoughtFailedAction, (Component), (shopItem), (onItemBoughtFailed));
};

}  // namespace Corvane::Shops
