/*
 * Shows one shop item and buys it at a click. Initialize fills in what stays the same and
 * subscribes to the item's events, each of which runs Refresh for the button, price and stack. The
 * refill timer is apart from this: Update polls it every frame.
 */
#include "game/economy/views/shop_item_view.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/localization/l10n.h"
#include "framework/shop/shop.h"
#include "framework/shop/shop_item.h"

namespace Corvane::Tarnwick::Views {
namespace {

// Empty when the item has no reloading pricing or no refill is due, which leaves the timer blank.
std::optional<std::chrono::seconds> TimeToRefill(const Shops::ShopItem& item) {
  const Shops::Pricing* reloading = item.ReloadingPricing();
  if (!reloading || reloading->NextStackAvailableAt() <= 0) return std::nullopt;
  // Rounds down, so 1.9 seconds left reads as 1.
  return std::chrono::floor<std::chrono::seconds>(reloading->NextStackAvailableAtTimeSpan());
}

/// "01:05:09". Whole days are left out.
std::string ClockText(std::chrono::seconds span) {
  // A wait of 26:05:09 shows as "02:05:09".
  const std::chrono::hh_mm_ss time(span % std::chrono::days(1));
  return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(),
                     time.seconds().count());
}

}  // namespace

void ShopItemView::Init(Shops::IShop& injectedShop, const L10n& texts) {
  shop = &injectedShop;
  l10n = &texts;
}

void ShopItemView::Initialize(Shops::ShopItem& item) {
  shopItem = &item;
  name->SetText(l10n->Localize(item.AssetName()));
  icon->SetSprite(item.Icon());
  timer->SetText("");

  // These subscriptions add up, so a view should be initialized once; after a second call one
  // click would buy twice.
  whileAlive += button->ClickEvent.Subscribe([this] { shop->Buy(*shopItem); });
  whileAlive += item.PricingsChangedEvent.Subscribe(this, &ShopItemView::Refresh);
  whileAlive += item.ItemBoughtSucceededEvent.Subscribe(this, &ShopItemView::Refresh);
  whileAlive += item.ItemBoughtFailedEvent.Subscribe(this, &ShopItemView::Refresh);
  Refresh();
}

void ShopItemView::Refresh() {
  button->SetInteractable(!shopItem->BoughtLimitExhausted() && shopItem->Available());
  if (hideButton) button->Owner().SetActive(shopItem->Available());

  const Shops::Pricing* pricing = shopItem->CurrentPricing();
  // Without a current pricing the price and counter keep what they last showed.
  if (!pricing) return;
  price->SetText(l10n->Localize(pricing->GetCurrency().GetPriceTextFor(*shopItem)));
  if (currencyIcon) currencyIcon->SetSprite(pricing->GetCurrency().Icon());
  counter->SetActive(pricing->LimitedQuantity());
  counterText->SetText(std::to_string(pricing->CurrentStack()));
}

void ShopItemView::Update() {
  if (!shopItem) return;
  const auto wait = TimeToRefill(*shopItem);
  // The text is rebuilt only when the whole second changes, not each frame. Initialize blanks the
  // timer to match a shownWait that starts empty.
  if (std::exchange(shownWait, wait) != wait) timer->SetText(wait ? ClockText(*wait) : "");
}

}  // namespace Corvane::Tarnwick::Views
