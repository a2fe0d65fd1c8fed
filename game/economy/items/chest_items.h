/*
 * Gives three kinds of chest a type of their own; they share the empty purchase handlers of
 * `ChestItem`, add no fields, and so differ in nothing but their type.
 */
#pragma once

#include "framework/shop/shop_item.h"

namespace Corvane::Tarnwick {

/// Chests grant nothing, and the shop lists none.
class ChestItem : public Shops::ShopItem {
  void BoughtSucceeded() override {}
  void BoughtFailed() override {}

  FIELDS(ChestItem, (Shops::ShopItem), (), ());
};

class CommonChestItem : public ChestItem {
  FIELDS(CommonChestItem, (ChestItem), (), ());
};

class EpicChestItem : public ChestItem {
  FIELDS(EpicChestItem, (ChestItem), (), ());
};

class LegendaryChestItem : public ChestItem {
  FIELDS(LegendaryChestItem, (ChestItem), (), ());
};

}  // namespace Corvane::Tarnwick
