#pragma once

#include "framework/core/commands/command.h"
#include "game/economy/shop_signals.h"

namespace Corvane {
class IUIFactory;
class SignalBus;
namespace Ads {
class IAdvertiser;
}
namespace Shops {
class IShop;
}
}  // namespace Corvane

namespace Corvane::Tarnwick {

class ShowItemOfferCommand : public LockableCommand {
 public:
  void Init(const ShowItemOffer& fired, IUIFactory& factory);

 private:
  void Run() override;

  ShowItemOffer signal;
  IUIFactory* uiFactory = nullptr;
};

/// Offers the pack that covers a shortfall and, once that is bought, buys what fell short. Its pop-up closes
/// at the first tap; the offer lasts as long as the purchase that the tap may have begun, which is over once
/// no ad is on screen and no offer is on show (a pack that is itself short is offered in a pop-up of its
/// own). An offer whose pack was not bought by then ends as a denied one does, and holds nothing after.
class ShowAdditionalItemOffer : public Command {
 public:
  void Init(const NotEnoughCurrencyForItem& fired, Shops::IShop& injectedShop, SignalBus& bus,
            IUIFactory& factory, const Ads::IAdvertiser& injectedAdvertiser);
  Coroutine Execute() override;

 private:
  /// True when the pack is bought, false when it is denied or nothing may buy it any more.
  Future<bool> OfferPack();
  Coroutine GiveUpOnceNothingMayBuyPack(Future<bool> isBought);
  bool MayPackStillBeBought() const;
  void CloseBoughtPopUps() const;

  NotEnoughCurrencyForItem signal;
  Shops::IShop* shop = nullptr;
  SignalBus* signalBus = nullptr;
  IUIFactory* uiFactory = nullptr;
  const Ads::IAdvertiser* advertiser = nullptr;
  Routines watching;
};

}  // namespace Corvane::Tarnwick
