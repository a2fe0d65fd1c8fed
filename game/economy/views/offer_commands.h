#pragma once

#include "framework/core/commands/command.h"
#include "game/economy/shop_signals.h"

namespace Corvane {
class IUIFactory;
class SignalBus;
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

/// Offers the pack that covers a shortfall and, once that is bought, buys what fell short. Unless the offer
/// is denied it keeps waiting for the pack, also after its pop-up has gone.
class ShowAdditionalItemOffer : public Command {
 public:
  void Init(const NotEnoughCurrencyForItem& fired, Shops::IShop& injectedShop, SignalBus& bus,
            IUIFactory& factory);
  Coroutine Execute() override;

 private:
  /// True when the pack is bought, false when it is denied.
  Future<bool> OfferPack();
  void CloseBoughtPopUps() const;

  NotEnoughCurrencyForItem signal;
  Shops::IShop* shop = nullptr;
  SignalBus* signalBus = nullptr;
  IUIFactory* uiFactory = nullptr;
};

}  // namespace Corvane::Tarnwick
