#pragma once

#include <chrono>
#include <optional>

#include "engine/scene/object.h"

namespace Corvane {
class Button;
class Image;
class L10n;
class Text;
namespace Shops {
class IShop;
class ShopItem;
}  // namespace Shops
}  // namespace Corvane

namespace Corvane::Tarnwick::Views {

/// One item with its price, what is left of its stack, the time until that refills, and a button that buys
/// it.
class ShopItemView : public Component {
 public:
  void Init(Shops::IShop& injectedShop, const L10n& texts);

  void Initialize(Shops::ShopItem& item);

 private:
  void Update() override;
  void Refresh();

  Ref<Text> name;
  Ref<Text> price;
  Ref<Image> currencyIcon;
  Ref<Text> counterText;
  /// Shown for a limited pricing.
  Ref<Object> counter;
  Ref<Text> timer;
  Ref<Image> icon;
  Ref<Button> button;
  /// Whether the button goes away while the item is unavailable.
  bool hideButton = true;

  Shops::IShop* shop = nullptr;
  const L10n* l10n = nullptr;
  Shops::ShopItem* shopItem = nullptr;
  /// Empty while the timer is.
  std::optional<std::chrono::seconds> shownWait;

  FIELDS(ShopItemView, (Component), (name, price, counterText, counter, timer, icon, button),
         (currencyIcon, hideButton));
};

}  // namespace Corvane::Tarnwick::Views
