#pragma once

#include <vector>

namespace Corvane::Shops {

class IBuyer;
class ShopItem;

class IShop {
 public:
  virtual ~IShop() = default;

  /// Hands the item to the buyer of its current currency; without either, it logs an error. Whether the item
  /// is bought out is for the caller to check.
  virtual void Buy(ShopItem& item) = 0;
};

class Shop : public IShop {
 public:
  void Init(std::vector<IBuyer*> boundBuyers) { buyers = std::move(boundBuyers); }

  void Buy(ShopItem& item) override;

 private:
  std::vector<IBuyer*> buyers;
};

}  // namespace Corvane::Shops
