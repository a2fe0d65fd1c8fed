/*
 * Shows one item in a shop slot and sends a click on its button to the shop as a purchase. Init
 * must come first, since drawing uses the settings and texts it stores; SetupUI then picks the
 * item. Being set up, being enabled and a language switch all lead to the same full redraw. A
 * failed purchase redraws nothing and only punches the price tag.
 */
#include "game/economy/panel/shop_element.h"

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/localization/l10n.h"
#include "framework/shop/shop.h"
#include "game/economy/items/shop_settings.h"

namespace Corvane::Tarnwick {
namespace {

constexpr Vec3 kRefusalPunch{0.15f};
constexpr float kRefusalSeconds = 0.35f;

}  // namespace

void ShopElement::Init(Shops::IShop& injectedShop, const ShopElementSettings& elementSettings,
                       const L10n& texts, SignalBus& bus) {
  shop = &injectedShop;
  settings = &elementSettings;
  l10n = &texts;
  whileAlive += bus.Subscribe<LocalizationSwitched>(this, &ShopElement::Refresh);
}

void ShopElement::SetupUI(TWShopItem& shown) {
  item = &shown;
  // A slot may be set up many times, so this connection has a field of its own that the next call
  // overwrites, where whileAlive would gather one per call.
  purchaseFailed = item->ItemBoughtFailedEvent.Subscribe(this, &ShopElement::Refuse);
  Refresh();
}

void ShopElement::OnEnable() {
  // The item is read at the click, not captured here, so a slot that was set up again buys what it
  // now shows.
  whileEnabled += button->ClickEvent.Subscribe([this] { shop->Buy(*item); });
  Refresh();
}

void ShopElement::Refresh() {
  // Enabling or a language switch can come before SetupUI, when there is nothing to draw yet.
  if (!item) return;
  nameLabel->SetText(l10n->Localize(item->AssetName()));
  contentImage->SetSprite(item->Icon());
  profitImage->SetSprite(item->ProfitSprite());
  ShowRarity();
  ShowPrice();
}

void ShopElement::ShowRarity() {
  const TWShopItem::ItemRarity rarity = item->Rarity();
  bgImage->SetSprite(ShopElementSettings::Choose(settings->backgroundSprites, rarity));
  rarityLabel->SetColor(ShopElementSettings::Choose(settings->rarityLabelColors, rarity));

  const bool hasRarity = rarity != TWShopItem::ItemRarity::None;
  rarityLabel->Owner().SetActive(hasRarity);
  if (hasRarity) rarityLabel->SetText(l10n->Localize(EnumName(rarity)));
}

void ShopElement::ShowPrice() {
  const bool isBoughtOut = item->BoughtLimitExhausted();
  // Three cases follow: a bought-out item gets the tick and the "purchased" text, one with a
  // currency gets its price and a live button, and one with neither gets a dead button and no
  // text.
  const Shops::Currency* currency = isBoughtOut ? nullptr : item->CurrentCurrency();
  button->SetInteractable(currency != nullptr);
  tickImage->SetEnabled(isBoughtOut);
  priceTag->SetEnabled(currency != nullptr);
  currencyImage->Owner().SetActive(currency != nullptr);

  if (currency) {
    currencyImage->SetSprite(currency->Icon());
    priceLabel->SetText(currency->GetPriceTextFor(*item));
  } else {
    priceLabel->SetText(isBoughtOut ? l10n->Localize("purchased") : "");
  }
}

void ShopElement::Refuse() {
  // Ends a punch still under way, so that a second refusal within 0.35 seconds does not start from
  // a scale caught halfway.
  refusal.Complete();
  refusal = Tweens::PunchScale(priceTag->Owner(), kRefusalPunch, kRefusalSeconds).SetRealTime();
}

}  // namespace Corvane::Tarnwick
