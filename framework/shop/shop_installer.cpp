#include "framework/shop/shop_installer.h"

#include "engine/assets/resources.h"
#include "framework/shop/buyer.h"
#include "framework/shop/shop.h"
#include "framework/shop/shop_items_storage.h"

namespace Corvane::Shops {
namespace {

/// Injects the assets when the container is built: they may need what later modules bind.
class ShopAssetsInjection {
 public:
  void Init(Container& container, std::vector<ShopItem*> items, std::vector<Currency*> currencies) {
    for (ShopItem* item : items) container.InjectAuthored(*item);
    for (Currency* currency : currencies) container.InjectAuthored(*currency);
  }
};

}  // namespace

void ShopInstaller::InstallBindings(Container& container) {
  SignalBus& signalBus = container.Resolve<SignalBus>();
  signalBus.Declare<ItemBoughtSucceeded>();
  signalBus.Declare<ItemBoughtFailed>();

  // Not lazy, so that two items can never get to store their state under one id.
  container.Bind<ShopItemsStorage>().NonLazy();
  container.Bind<Shop, IShop>();

  Resources& resources = Resources::Current();
  for (ShopItem* item : resources.LoadAll<ShopItem>(ShopPath::kItems)) container.BindInstance(*item);
  for (Currency* currency : resources.LoadAll<Currency>(ShopPath::kCurrencies)) {
    container.BindByActualType(*currency);
  }
  container.Bind<ShopAssetsInjection>().NonLazy();
}

}  // namespace Corvane::Shops
