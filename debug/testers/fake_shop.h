/*
 * Replaces the shop in a container with one whose purchases succeed at once. The item's success
 * handler runs inside Buy, before it returns.
 */
#pragma once

#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "engine/inject/context.h"
#include "framework/shop/shop.h"
#include "framework/shop/shop_item.h"

namespace Corvane::Tarnwick {

/// Grants every item at once, for nothing.
class FakeShop : public Shops::IShop {
 public:
  void Buy(Shops::ShopItem& item) override {
    Log::Info("FakeShop.Buy() : Bought shopItem {}", item.AssetName());
    item.OnItemBoughtSucceeded();
  }
};

class FakeShopInstaller : public Installer {
 public:
  void InstallBindings(Container& container) override {
    // Both old bindings are removed first, so that IShop is left with FakeShop alone.
    container.Unbind<Shops::Shop>();
    container.Unbind<Shops::IShop>();
    container.Bind<FakeShop, Shops::IShop>();
  }

  FIELDS(FakeShopInstaller, (Installer), (), ());
};

}  // namespace Corvane::Tarnwick
