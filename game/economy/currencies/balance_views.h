/*
 * Keeps a label in step with the balance of a wallet. `Start` subscribes to the wallet's change
 * event, and each event rebuilds the whole text from the wallet. `Init` must have run before
 * `Start`, which uses the wallet.
 */
#pragma once

#include "engine/ui/text.h"
#include "game/economy/currencies/currencies.h"

namespace Corvane::Tarnwick {

/// Shows the name of the currency `T`, directly followed by the balance.
template <class T>
class GameCurrencyBalanceView : public Component {
 public:
  void Init(IInGameCurrencyWallet<T>& currencyWallet) { wallet = &currencyWallet; }

 private:
  void Start() override {
    whileAlive += wallet->BalanceChangedEvent.Subscribe(this, &GameCurrencyBalanceView::ShowBalance);
    // The event tells only of changes, so the balance held at the start is drawn here.
    ShowBalance();
  }

  void ShowBalance() { label->SetText(wallet->GetCurrency().Name() + std::to_string(wallet->Balance())); }

  Ref<Text> label;
  IInGameCurrencyWallet<T>* wallet = nullptr;

  FIELDS(GameCurrencyBalanceView, (Component), (label), ());
};

class GemsBalanceView : public GameCurrencyBalanceView<GemsCurrency> {
  FIELDS(GemsBalanceView, (GameCurrencyBalanceView<GemsCurrency>), (), ());
};

class GoldCurrencyBalanceView : public GameCurrencyBalanceView<GoldCurrency> {
  FIELDS(GoldCurrencyBalanceView, (GameCurrencyBalanceView<GoldCurrency>), (), ());
};

}  // namespace Corvane::Tarnwick
