/*
 * Builds a row for each entry of the craft list that a subclass supplies, and keeps the rows
 * current while the window is open. `Awake` makes the rows; `OnEnable` subscribes to what they
 * depend on, and each subclass adds a source of its own. These events lead to `UpdateInfo` and
 * from there to `Refresh`. A click on a row comes back through `StartCraft`.
 */
#include "game/ui/windows/craft_window.h"

#include <ranges>

#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/base/base.h"
#include "game/base/crafting/crafts_service.h"
#include "game/base/dinos/dino_stall.h"
#include "game/base/storages/storage.h"
#include "game/base/tower/radio_tower.h"
#include "game/foundation/settings/craft_settings.h"
#include "game/ui/windows/craftable_element.h"

namespace Corvane::Tarnwick {
namespace {

constexpr float kFocusDelaySeconds = 0.25f;
constexpr float kFocusSeconds = 0.3f;
constexpr Vec3 kFocusPunch{0.2f, 0.2f, 0};

}  // namespace

void ACraftWindow::Init(CraftsService& crafts, Base& playerBase) {
  craftsService = &crafts;
  base = &playerBase;
}

void ACraftWindow::Awake() {
  // The subclass reads its list from `craftsService`, so `Init` has to come first.
  for (const ACraftable* craftable : GetCraftList().list | std::views::reverse) {
    CraftableElement& row = craftableElementTemplate.Instantiate(scrollRect->Content().Owner());
    row.Initialize(*craftable, [this](const ACraftable& chosen) { StartCraft(chosen); });
    craftableElements.Insert(craftable, row);
  }
}

void ACraftWindow::OnEnable() {
  AMainWindow::OnEnable();
  for (const Ref<Storage>& storage : base->Storages()) {
    whileEnabled += storage->DisplayQuantityChangeEvent.Subscribe(this, &ACraftWindow::UpdateInfo);
  }
  whileEnabled += craftsService->CraftCompleteEvent.Subscribe(this, &ACraftWindow::UpdateInfo);
}

bool ACraftWindow::CanOpen() const { return !craftsService->HasCraftProcess(); }

void ACraftWindow::Refresh() {
  for (const auto& [craftable, row] : craftableElements) row->UpdateInfo();
  emptyWindowText->SetActive(craftsService->IsAllCrafted(GetCraftList()));
}

void ACraftWindow::OpenWithFocus(const ACraftable* craftable) {
  // `Reveal` stands in for `Open` so that the row is in focus before the listeners of `OpenEvent`
  // run. If the window was open already, the focus still moves but no event is raised.
  const bool hasOpened = Reveal();
  if (IsOpen()) FocusOnCraftable(craftable);
  if (hasOpened) OpenEvent.Raise();
}

void ACraftWindow::FocusOnCraftable(const ACraftable* craftable) {
  const Ref<CraftableElement> row = craftableElements.Get(craftable);
  // A row with no level left has hidden itself, so there is nothing to scroll to.
  if (!row || !row->Owner().IsActiveSelf()) return;
  scrollRect->ScrollToCenter(row->Owner().Get<RectTransform>());

  // Ends an earlier nudge first, so that the new one starts from the row's resting scale.
  focusTween.Complete();
  focusTween = Tweens::PunchScale(row->Owner(), kFocusPunch, kFocusSeconds, /*vibrato=*/0)
                   .SetEase(Ease::OutQuart)
                   .SetDelay(kFocusDelaySeconds);
}

void ACraftWindow::StartCraft(const ACraftable& craftable) {
  // A craft may have begun since the window opened; the click then only closes it.
  if (!craftsService->HasCraftProcess()) craftsService->StartNextCraftProcess(&craftable);
  Close();
}

void CommonCraftWindow::OnEnable() {
  ACraftWindow::OnEnable();
  // Comes on top of the storages and finished crafts that the base class follows.
  const RadioTowerStorage& towerParts = base->GetRadioTower().GetStorage();
  whileEnabled += towerParts.ResourcesChangedEvent.Subscribe(this, &CommonCraftWindow::UpdateInfo);
}

const CraftList& CommonCraftWindow::GetCraftList() const { return craftsService->GetCraftList(); }

void DinoCraftWindow::OnEnable() {
  ACraftWindow::OnEnable();
  whileEnabled += base->GetDinoStall().EggQuantityChangedEvent.Subscribe(this, &DinoCraftWindow::UpdateInfo);
}

const CraftList& DinoCraftWindow::GetCraftList() const { return craftsService->DinoCraftList(); }

}  // namespace Corvane::Tarnwick
