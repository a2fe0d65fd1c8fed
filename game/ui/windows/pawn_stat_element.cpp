/*
 * Fills the row of one pawn stat with a price or with the gym level it waits for. The caller
 * chooses by calling `UpdateInfo` or `NeedGymUpgrade`, and both switch the row to their own half.
 * Both read `base`, so `Init` has to come before either.
 */
#include "game/ui/windows/pawn_stat_element.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/localization/localized_text.h"
#include "game/base/base.h"
#include "game/base/parts/gym.h"
#include "game/foundation/settings/pawn_stats.h"
#include "game/foundation/settings/resource.h"

namespace Corvane::Tarnwick {

void PawnStatElement::Initialize(const APawnStat& stat, const Resource& upgradeResource,
                                 std::function<void()> action) {
  resource = &upgradeResource;
  upgradeAction = std::move(action);
  Describe(stat.GetSprite(), stat.Name(), stat.Description(), upgradeButton->Owner());
  resourceIcon->SetSprite(resource->sprite);
}

void PawnStatElement::OnEnable() {
  // Looks up `upgradeAction` at the click, so the action may be set after this subscription.
  whileEnabled += upgradeButton->ClickEvent.Subscribe([this] { upgradeAction(); });
}

void PawnStatElement::UpdateInfo(int levelNumber, int price) {
  ShowPrice();
  ShowLevel(levelNumber);
  cost->SetText(std::to_string(price));
  CheckEnoughResources(price);
}

void PawnStatElement::CheckEnoughResources(int price) {
  // An exact match is enough: 10 in store covers a price of 10, while 9 does not.
  const bool isAffordable = base->GetSpendableQuantity(resource) >= price;
  upgradeTxt->SetKey(isAffordable ? "Upgrade" : "");
  upgradeButton->SetInteractable(isAffordable);
  upgradeButtonIcon->SetSprite(isAffordable ? greenBG : greyBG);
}

void PawnStatElement::NeedGymUpgrade(int levelNumber, int neededGymLevelNumber) {
  Log::Info("NeedGymUpgrade - {}", neededGymLevelNumber);
  ShowLevel(levelNumber);
  ShowRequirement(*base->GetGym().Craftable(), neededGymLevelNumber);
}

}  // namespace Corvane::Tarnwick
