#pragma once

#include <algorithm>
#include <vector>

#include "game/economy/items/game_items.h"

namespace Corvane::Tarnwick {

/// What the shop panel sells, in the order of its slots.
class ShopItems : public Asset {
 public:
  /// The legendary skins and then the rare ones, each once.
  std::vector<SkinItem*> Skins() const {
    std::vector<SkinItem*> skins;
    for (const auto* list : {&legendarySkins, &rareSkins}) {
      for (SkinItem* skin : *list) {
        if (std::ranges::count(skins, skin) == 0) skins.push_back(skin);
      }
    }
    return skins;
  }

  std::vector<SkinItem*> legendarySkins;
  std::vector<SkinItem*> rareSkins;
  std::vector<ResourceDropItem*> supplyDrops;

  FIELDS(ShopItems, (Asset), (legendarySkins, rareSkins, supplyDrops), ());
};

/// How a slot of the shop panel looks for each rarity.
class ShopElementSettings : public Asset {
 public:
  template <class T>
  struct Pair {
    TWShopItem::ItemRarity rarity = TWShopItem::ItemRarity::None;
    T value{};

    FIELDS(Pair, (), (rarity, value), ());
  };

  /// The first value for that rarity. Throws when there is none.
  template <class T>
  static const T& Choose(const std::vector<Pair<T>>& pairs, TWShopItem::ItemRarity rarity) {
    const auto found = std::ranges::find(pairs, rarity, &Pair<T>::rarity);
    if (found == pairs.end())
      throw std::out_of_range("The shop has no look for the rarity " + EnumName(rarity));
    return found->value;
  }

  std::vector<Pair<Sprite>> backgroundSprites;
  std::vector<Pair<Color>> rarityLabelColors;

  FIELDS(ShopElementSettings, (Asset), (backgroundSprites, rarityLabelColors), ());
};

}  // namespace Corvane::Tarnwick
