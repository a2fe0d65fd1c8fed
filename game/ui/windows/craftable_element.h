#pragma once

#include <functional>

#include "engine/ui/sprite.h"
#include "game/ui/windows/upgrade_element.h"

namespace Corvane {
class Button;
}  // namespace Corvane

namespace Corvane::Tarnwick {

class Base;
class CraftableLevel;
class CraftsService;
class ResourceList;

/// The next level of one craftable. When there is none left, the row hides.
class CraftableElement : public AUpgradeElement {
 public:
  using Action = std::function<void(const ACraftable&)>;

  void Init(CraftsService& crafts, Base& playerBase);
  void Initialize(const ACraftable& shownCraftable, Action action);

  void UpdateInfo();
  /// Asks for the craft once for each `UpdateInfo`, however often it is called.
  void OnCraftClick();
  /// Recolours the recipe, and enables the button if all of it is in store.
  void UpdateResourcesCount();

 private:
  void OnEnable() override;
  void ShowRecipe(const CraftableLevel& next);

  Ref<ResourceList> resources;
  Ref<Image> parentField;  ///< Behind the recipe.
  Sprite enoughResourceSprite;
  Sprite notEnoughResourceSprite;
  Color enoughResourceColor;
  Color notEnoughResourceColor;
  Ref<Button> craftButton;
  Ref<LocalizedText> craftText;

  CraftsService* craftsService = nullptr;
  Base* base = nullptr;
  const ACraftable* craftable = nullptr;
  /// The level whose recipe `resources` holds.
  const CraftableLevel* listedLevel = nullptr;
  Action buttonAction;
  bool isClickActive = false;

  FIELDS(CraftableElement, (AUpgradeElement),
         (resources, parentField, enoughResourceSprite, notEnoughResourceSprite, enoughResourceColor,
          notEnoughResourceColor, craftButton, craftText),
         ());
};

}  // namespace Corvane::Tarnwick
