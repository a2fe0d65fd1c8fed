#pragma once

#include "engine/scene/object.h"
#include "game/ui/can_close.h"

namespace Corvane {
class Button;
}

namespace Corvane::Shops {
class IShop;
class ShopItem;
}  // namespace Corvane::Shops

namespace Corvane::Tarnwick {

class ResourceAmounts;
class ResourceList;

/// Lists what a passing airplane would drop, and buys the drop. Its object is active while it is open.
class AirdropPopup : public Component, public ICanClose {
 public:
  void Init(Shops::IShop& injectedShop) { shop = &injectedShop; }

  bool IsOpen() const { return Owner().IsActiveSelf(); }
  void Process(const ResourceAmounts& resources);
  void Close() override;

 private:
  void OnEnable() override;
  void Accept();

  Ref<Button> closeButton;
  Ref<Button> acceptButton;
  Ref<ResourceList> resourcesLayout;
  Shops::ShopItem* shopItem = nullptr;

  Shops::IShop* shop = nullptr;

  FIELDS(AirdropPopup, (Component), (closeButton, acceptButton, resourcesLayout, shopItem), ());
};

}  // namespace Corvane::Tarnwick
