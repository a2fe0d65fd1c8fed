/*
 * Fills the offer and bought pop-ups from a shop item. Either button of the offer closes it, but
 * only the close button reports a denial, and closing switches off input for the whole canvas
 * group.
 */
#include "game/economy/views/shop_popups.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/localization/l10n.h"
#include "framework/shop/shop_item.h"

namespace Corvane::Tarnwick::Views {

void ShopItemOfferPopUp::Initialize(Shops::ShopItem& item) {
  // The view subscribes its purchase to the click before the closing is subscribed below.
  shopItemView->Initialize(item);
  whileAlive += buyButton->ClickEvent.Subscribe(this, &Window::Close);
  whileAlive += closeButton->ClickEvent.Subscribe(this, &ShopItemOfferPopUp::Deny);
}

void ShopItemOfferPopUp::Deny() {
  // Listeners hear of the denial before the window starts to close.
  DeniedEvent.Raise();
  Close();
}

void ShopItemOfferPopUp::BeforeClosing() { Owner().Get<CanvasGroup>().SetInteractable(false); }

void ShopItemBoughtPopUp::Initialize(const Shops::ShopItem& item) {
  shopItem = &item;
  icon->SetSprite(item.Icon());
  name->SetText(l10n->Localize(item.AssetName()));
}

}  // namespace Corvane::Tarnwick::Views
