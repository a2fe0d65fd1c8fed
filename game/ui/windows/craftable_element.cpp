/*
 * Shows the next level of a craftable, either as a recipe with a button or as the craft that has
 * to come first. `UpdateInfo` makes that choice, and both it and the recipe colours rely on what
 * `Init` stored. A click goes to the action given to `Initialize`.
 */
#include "game/ui/windows/craftable_element.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/core/localization/localized_text.h"
#include "game/base/base.h"
#include "game/base/crafting/crafts_service.h"
#include "game/foundation/settings/craftable_dinos.h"
#include "game/ui/widgets/resource_element.h"
#include "game/ui/widgets/resource_list.h"

namespace Corvane::Tarnwick {
namespace {

std::string_view ButtonTextFor(const CraftableLevel& level) {
  // Tested before the level, so a dino reads the same at every level.
  if (dynamic_cast<const ACraftableDino*>(level.Craftable())) return "Incubate";
  return level.LevelIndex() == 0 ? "Craft" : "Upgrade";
}

}  // namespace

void CraftableElement::Init(CraftsService& crafts, Base& playerBase) {
  craftsService = &crafts;
  base = &playerBase;
}

void CraftableElement::Initialize(const ACraftable& shownCraftable, Action action) {
  craftable = &shownCraftable;
  buttonAction = std::move(action);
  Describe(craftable->GetSprite(), craftable->Name(), craftable->Description(), craftButton->Owner());
}

void CraftableElement::OnEnable() {
  whileEnabled += craftButton->ClickEvent.Subscribe(this, &CraftableElement::OnCraftClick);
}

void CraftableElement::UpdateInfo() {
  const CraftableLevel* next = craftsService->GetNextCraftableLevel(craftable);
  isClickActive = next != nullptr;
  if (!next) {
    Owner().SetActive(false);
    return;
  }

  // Indices start at 0 and shown numbers at 1, so index 0 appears as level 1.
  ShowLevel(next->LevelIndex() + 1);
  const CraftableLevel* requirement = next->GetCraftRecipe().requirement;
  if (requirement && !craftsService->IsLevelCrafted(requirement)) {
    ShowRequirement(*requirement->Craftable(), requirement->LevelIndex() + 1);
  } else {
    ShowRecipe(*next);
  }
}

void CraftableElement::ShowRecipe(const CraftableLevel& next) {
  // A new level may need other resources, so the old rows go. For the same level they stay and are
  // only updated.
  if (std::exchange(listedLevel, &next) != &next) resources->Clear();
  ShowPrice();
  craftText->SetKey(ButtonTextFor(next));
  UpdateResourcesCount();
}

void CraftableElement::UpdateResourcesCount() {
  // Null until a recipe has been shown for the first time.
  if (!listedLevel) return;
  bool isAffordable = true;
  for (const auto& [resource, quantity] : listedLevel->GetCraftRecipe().resources) {
    const bool isCovered = base->GetResourcesQuantity(resource) >= quantity;
    resources->RowOf(*resource).UpdateResource(quantity,
                                               isCovered ? enoughResourceColor : notEnoughResourceColor);
    // The loop does not stop at the first shortage, because each row still needs its colour. With
    // 5 and 2 in store against 5 and 3 needed, the first row is covered, the second is not, and
    // the button is disabled.
    isAffordable = isAffordable && isCovered;
  }
  parentField->SetSprite(isAffordable ? enoughResourceSprite : notEnoughResourceSprite);
  craftButton->SetInteractable(isAffordable);
}

void CraftableElement::OnCraftClick() {
  // Disarmed before the action runs, so further clicks do nothing until `UpdateInfo` finds a next
  // level again.
  if (std::exchange(isClickActive, false)) buttonAction(*craftable);
}

}  // namespace Corvane::Tarnwick
