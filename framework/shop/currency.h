#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/ui/sprite.h"

namespace Corvane::Shops {

class ShopItem;

/// What prices are paid in. Each asset under "Shop/Currencies" is injected, and bound as its own class.
class Currency : public Asset {
 public:
  const std::string& Name() const { return name; }
  const Sprite& Icon() const { return icon; }
  const std::string& Description() const { return description; }

  /// The name, directly followed by the item's current price if it has one.
  virtual std::string GetPriceTextFor(const ShopItem& item) const;

 private:
  std::string name;
  Sprite icon;
  std::string description;

  FIELDS(Currency, (Asset), (), (name, icon, description));
};

}  // namespace Corvane::Shops
