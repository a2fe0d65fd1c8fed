#pragma once

#include "engine/inject/signal_bus.h"
#include "framework/shop/shop_item.h"
#include "framework/shop/shop_signals.h"

namespace Corvane::Shops {

/// Takes the payment for items priced in one currency.
class IBuyer {
 public:
  virtual ~IBuyer() = default;

  virtual void Buy(ShopItem& item) = 0;
  virtual bool CanBuy(const ShopItem& item) = 0;
  virtual bool AcceptCurrency(const Currency& currency) const = 0;
};

/// The buyer of the currency `T`. A subclass with an `Init` of its own names this base in its `FIELDS`, so
/// that both run.
template <std::derived_from<Currency> T>
class Buyer : public IBuyer {
 public:
  void Init(SignalBus& bus, T& currency) {
    signalBus = &bus;
    ownCurrency = &currency;
  }

  bool AcceptCurrency(const Currency& currency) const override { return &currency == ownCurrency; }

 protected:
  /// A payment that took time, and finds the last unit gone to another, fails instead.
  virtual void OnItemBoughtSucceeded(ShopItem& item) {
    if (!item.Available()) return OnItemBoughtFailed(item);
    item.OnItemBoughtSucceeded();
    signalBus->Fire(ItemBoughtSucceeded{&item});
  }

  virtual void OnItemBoughtFailed(ShopItem& item) {
    item.OnItemBoughtFailed();
    signalBus->Fire(ItemBoughtFailed{&item});
  }

 private:
  SignalBus* signalBus = nullptr;
  const T* ownCurrency = nullptr;

  FIELDS(Buyer, (), (), ());
};

}  // namespace Corvane::Shops
