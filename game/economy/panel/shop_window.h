#pragma once

#include "game/ui/windows/main_window.h"

namespace Corvane {
class SignalBus;
}

namespace Corvane::Tarnwick {

class AirdropSettings;
class ShopItems;

namespace UI {

/// The shop of the main screen. Its slots are authored, and filled in order each time it opens. It closes as
/// soon as a skin or a supply drop is granted, so that the player sees it arrive.
class ShopWindow : public AMainWindow {
 public:
  void Init(const ShopItems& shopItems, const AirdropSettings& airdropSettings, SignalBus& bus);

 private:
  /// So that too few items for the slots show up at once, not at the first visit.
  void Start() override { Refresh(); }
  void Refresh() override;
  void FillSkinSlots();
  void FillSupplySlots();

  /// Its children are slots: six for legendary skins, and then rare ones.
  Ref<Object> skinsRect;
  /// Its children are slots, each with a `ResourceList` for what the drop holds.
  Ref<Object> suppliesRect;

  const ShopItems* items = nullptr;
  const AirdropSettings* airdrops = nullptr;

  FIELDS(ShopWindow, (AMainWindow), (skinsRect, suppliesRect), ());
};

}  // namespace UI
}  // namespace Corvane::Tarnwick
