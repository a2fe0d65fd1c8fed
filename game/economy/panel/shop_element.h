#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Corvane {
class Button;
class Image;
class L10n;
class SignalBus;
class Text;
namespace Shops {
class IShop;
}
}  // namespace Corvane

namespace Corvane::Tarnwick {

class ShopElementSettings;
class TWShopItem;

/// One slot of the shop panel. A tap buys its item, until that is bought out.
class ShopElement : public Component {
 public:
  void Init(Shops::IShop& injectedShop, const ShopElementSettings& elementSettings, const L10n& texts,
            SignalBus& bus);

  void SetupUI(TWShopItem& shown);

 private:
  void OnEnable() override;
  void Refresh();
  void ShowRarity();
  void ShowPrice();
  void Refuse();

  Ref<Button> button;
  Ref<Image> bgImage;
  Ref<Image> contentImage;
  Ref<Image> profitImage;
  Ref<Image> tickImage;
  Ref<Text> nameLabel;
  Ref<Text> rarityLabel;
  /// Behind the price; it goes when the item is bought out.
  Ref<Image> priceTag;
  Ref<Image> currencyImage;
  Ref<Text> priceLabel;

  Shops::IShop* shop = nullptr;
  const ShopElementSettings* settings = nullptr;
  const L10n* l10n = nullptr;
  TWShopItem* item = nullptr;
  Connection purchaseFailed;
  Tween refusal;

  FIELDS(ShopElement, (Component),
         (button, bgImage, contentImage, profitImage, tickImage, nameLabel, rarityLabel, priceTag,
          currencyImage, priceLabel),
         ());
};

}  // namespace Corvane::Tarnwick
