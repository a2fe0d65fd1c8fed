/*
 * Fills the parts that rows of things bought level by level have in common. The price and the
 * requirement sit in two objects, and `ShowPrice` and `ShowRequirement` each turn one on and the
 * other off.
 */
#include "game/ui/windows/upgrade_element.h"

#include "engine/ui/image.h"
#include "framework/core/localization/localized_text.h"
#include "game/foundation/settings/craftable.h"

namespace Corvane::Tarnwick {
namespace {

// Is itself passed as a localization key, with the number as its argument.
constexpr std::string_view kLevelText = "Lv: {0}";

}  // namespace

void AUpgradeElement::Describe(const Sprite& sprite, const std::string& name, const std::string& text,
                               Object& button) {
  // The object names use the key and not the translated title, so they do not vary with the
  // language.
  Owner().name = name + " Row";
  button.name = name;
  icon->SetSprite(sprite);
  title->SetKey(name);
  description->SetKey(text);
}

void AUpgradeElement::ShowLevel(int number) { level->SetKey(kLevelText, {std::to_string(number)}); }

void AUpgradeElement::ShowPrice() {
  requirementField->SetActive(false);
  withoutRequirementField->SetActive(true);
}

void AUpgradeElement::ShowRequirement(const ACraftable& craftable, int levelNumber) {
  withoutRequirementField->SetActive(false);
  requirementField->SetActive(true);
  requirementSprite->SetSprite(craftable.GetSprite());
  requirementLevel->SetKey(kLevelText, {std::to_string(levelNumber)});
  requirementName->SetKey(craftable.Name());
}

}  // namespace Corvane::Tarnwick
