#include "game/economy/views/offer_commands.h"

#include "engine/inject/signal_bus.h"
#include "framework/ads/advertiser.h"
#include "framework/core/windows/ui_factory.h"
#include "framework/shop/shop.h"
#include "framework/shop/shop_item.h"
#include "framework/shop/shop_signals.h"
#include "game/economy/views/shop_popups.h"

namespace Corvane::Tarnwick {

void ShowItemOfferCommand::Init(const ShowItemOffer& fired, IUIFactory& factory) {
  signal = fired;
  uiFactory = &factory;
}

void ShowItemOfferCommand::Run() {
  uiFactory->CreateWindow<Views::ShopItemOfferPopUp>().Initialize(*signal.item);
}

void ShowAdditionalItemOffer::Init(const NotEnoughCurrencyForItem& fired, Shops::IShop& injectedShop,
                                   SignalBus& bus, IUIFactory& factory,
                                   const Ads::IAdvertiser& injectedAdvertiser) {
  signal = fired;
  shop = &injectedShop;
  signalBus = &bus;
  uiFactory = &factory;
  advertiser = &injectedAdvertiser;
}

Coroutine ShowAdditionalItemOffer::Execute() {
  if (!co_await OfferPack()) co_return;
  CloseBoughtPopUps();
  // It may have been bought while the offer waited, by another offer of the same pack for one.
  Shops::ShopItem& item = *signal.mainItem;
  if (item.Available() && !item.BoughtLimitExhausted()) shop->Buy(item);
}

Future<bool> ShowAdditionalItemOffer::OfferPack() {
  const Future<bool> isBought;
  auto& popUp = uiFactory->CreateWindow<Views::ShopItemOfferPopUp>();
  popUp.Initialize(*signal.additionalItem);
  whileAlive += popUp.DeniedEvent.Subscribe([isBought] { isBought.Complete(false); });
  whileAlive += signalBus->Subscribe<Shops::ItemBoughtSucceeded>(
      [isBought, pack = signal.additionalItem](const Shops::ItemBoughtSucceeded& bought) {
        if (bought.item == pack) isBought.Complete(true);
      });
  watching.Start(GiveUpOnceNothingMayBuyPack(isBought));
  return isBought;
}

// Looking once a frame is soon enough: the call that ends a purchase of the pack also buys the item, and an
// offer of a pack for this pack buys this one in the call that ends its own purchase.
Coroutine ShowAdditionalItemOffer::GiveUpOnceNothingMayBuyPack(Future<bool> isBought) {
  co_await WaitUntil([this] { return !MayPackStillBeBought(); });
  isBought.Complete(false);
}

bool ShowAdditionalItemOffer::MayPackStillBeBought() const {
  return advertiser->IsShowingRewardedAd() || uiFactory->FindWindow<Views::ShopItemOfferPopUp>();
}

void ShowAdditionalItemOffer::CloseBoughtPopUps() const {
  for (const Ref<Window>& window : uiFactory->OpenedWindows()) {
    const auto* popUp = dynamic_cast<Views::ShopItemBoughtPopUp*>(window.Get());
    if (popUp && popUp->GetShopItem() == signal.additionalItem) window->Close();
  }
}

}  // namespace Corvane::Tarnwick
