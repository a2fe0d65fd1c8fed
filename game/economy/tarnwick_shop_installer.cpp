/*
 * Sets up the economy's part of the container: it declares three shop signals, ties each to the
 * command that answers it, and binds the view factories, wallets, buyers and the ads disabler.
 */
#include "game/economy/tarnwick_shop_installer.h"

#include "framework/ads/advertiser.h"
#include "framework/core/commands/signal_commands.h"
#include "framework/core/windows/window_commands.h"
#include "framework/shop/shop.h"
#include "game/economy/ads/premium_ads_disabler.h"
#include "game/economy/currencies/buyers.h"
#include "game/economy/views/offer_commands.h"
#include "game/economy/views/shop_groups.h"

namespace Corvane::Tarnwick {

void TarnwickShopInstaller::InstallBindings(Container& container) {
  SignalBus& signalBus = container.Resolve<SignalBus>();
  // Each signal is declared before a command is bound to it below.
  signalBus.Declare<SwitchToShop>();
  signalBus.Declare<ShowItemOffer>();
  signalBus.Declare<NotEnoughCurrencyForItem>();

  BindSignalToCommand<SwitchToShop>(container).To<CreateWindow<Views::ShopWindow>>();
  BindSignalToCommand<ShowItemOffer>(container).To<ShowItemOfferCommand>();
  BindSignalToCommand<NotEnoughCurrencyForItem>(container).To<ShowAdditionalItemOffer>();
  container.Bind<Views::ShopItemViewsFactory>();
  container.Bind<Views::ShopGroupViewsFactory>();

  // Each wallet is bound under the interface of its own currency, while the three buyers share
  // IBuyer, so a new currency needs its buyer added to that set.
  container.Bind<GemsWallet, IInGameCurrencyWallet<GemsCurrency>>();
  container.Bind<GoldWallet, IInGameCurrencyWallet<GoldCurrency>>();
  container.Bind<AdCurrencyBuyer, Shops::IBuyer>();
  container.Bind<GemsCurrencyBuyer, Shops::IBuyer>();
  container.Bind<GoldCurrencyBuyer, Shops::IBuyer>();
  container.Bind<PremiumAdsDisabler>();
}

}  // namespace Corvane::Tarnwick
