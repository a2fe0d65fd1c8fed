#pragma once

#include "framework/core/windows/window.h"
#include "game/economy/views/shop_item_view.h"

namespace Corvane::Tarnwick::Views {

/// Offers one item. The first tap on either button closes it, and it takes no other.
class ShopItemOfferPopUp : public Window {
 public:
  void Initialize(Shops::ShopItem& item);

  Event<> DeniedEvent;

 private:
  void BeforeClosing() override;
  void Deny();

  Ref<ShopItemView> shopItemView;
  /// Only closes; the view's button buys. The two may be the same.
  Ref<Button> buyButton;
  Ref<Button> closeButton;

  FIELDS(ShopItemOfferPopUp, (Window), (shopItemView, buyButton, closeButton), ());
};

/// Shows what was bought. No purchase opens it.
class ShopItemBoughtPopUp : public Window {
 public:
  void Init(const L10n& texts) { l10n = &texts; }
  void Initialize(const Shops::ShopItem& item);
  const Shops::ShopItem* GetShopItem() const { return shopItem; }

 private:
  Ref<Image> icon;
  Ref<Text> name;
  const L10n* l10n = nullptr;
  const Shops::ShopItem* shopItem = nullptr;

  FIELDS(ShopItemBoughtPopUp, (Window), (icon, name), ());
};

}  // namespace Corvane::Tarnwick::Views
