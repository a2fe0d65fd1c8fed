/*
 * Declares the row that `PawnStatsWindow` makes for each stat and updates on each refresh.
 */
#pragma once

#include <functional>

#include "engine/ui/sprite.h"
#include "game/ui/windows/upgrade_element.h"

namespace Corvane {
class Button;
class Text;
}  // namespace Corvane

namespace Corvane::Tarnwick {

class APawnStat;
class Base;
class Resource;

/// One pawn stat: the price of its next level, or the gym that this level needs.
class PawnStatElement : public AUpgradeElement {
 public:
  void Init(Base& playerBase) { base = &playerBase; }
  // Has to come before `UpdateInfo`, which checks the store for `upgradeResource`.
  void Initialize(const APawnStat& stat, const Resource& upgradeResource, std::function<void()> action);

  // The price counts units of that resource.
  void UpdateInfo(int levelNumber, int price);
  // Takes the number of the stat's level first, then that of the gym's level.
  void NeedGymUpgrade(int levelNumber, int neededGymLevelNumber);

 private:
  void OnEnable() override;
  void CheckEnoughResources(int price);

  Ref<Button> upgradeButton;
  Ref<Image> upgradeButtonIcon;
  Ref<LocalizedText> upgradeTxt;
  Sprite greenBG;
  Sprite greyBG;
  Ref<Image> resourceIcon;
  Ref<Text> cost;

  Base* base = nullptr;
  // Set by `Initialize`, null until then.
  const Resource* resource = nullptr;
  // Runs on a click, without checking the price again.
  std::function<void()> upgradeAction;

  FIELDS(PawnStatElement, (AUpgradeElement),
         (upgradeButton, upgradeButtonIcon, upgradeTxt, greenBG, greyBG, resourceIcon, cost), ());
};

}  // namespace Corvane::Tarnwick
