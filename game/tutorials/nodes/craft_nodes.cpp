/*
 * Walks the player through starting one craft and waits until it is made; the dinosaur and tent
 * nodes run the same routine first and then add a scene of their own. Progress is read from the
 * crafts service as it stands, so a craft that the player starts early or by another way still
 * moves the routine on. Init must have run before anything else here, since every step goes
 * through the service it stores.
 */
#include "game/tutorials/nodes/craft_nodes.h"

#include "engine/ui/rect_transform.h"
#include "game/base/base.h"
#include "game/base/crafting/craft_process.h"
#include "game/base/crafting/crafts_service.h"
#include "game/base/dinos/dino_stall.h"
#include "game/base/parts/idle_spots.h"
#include "game/foundation/settings/craftable_dinos.h"
#include "game/tutorials/widgets/hint_pointing.h"
#include "game/tutorials/widgets/tutorial_pointer.h"
#include "game/tutorials/widgets/tutorial_popup.h"
#include "game/ui/game_ui.h"
#include "game/ui/hud/main_panel_button.h"
#include "game/ui/windows/craft_window.h"

namespace Corvane::Tarnwick {

void CraftNode::Init(CraftsService& crafts, Base& playerBase) {
  craftsService = &crafts;
  base = &playerBase;
  if (!icon) icon = target->Craftable()->GetSprite();
}

bool CraftNode::IsAlreadyFinished() const { return craftsService->IsLevelCrafted(target); }

Coroutine CraftNode::Routine() {
  Popup().Show(icon, text, [this] { gameUI->OpenCraftWindowWithFocus(target->Craftable()); });
  while (!HasBegun()) co_await LeadToCraft();

  // The loop ends with the target either made or in the current process, so when it is not made
  // there is a process to look at.
  if (!IsAlreadyFinished()) co_await MoveCameraTo(craftsService->GetCraftProcess()->Place());
  co_await WaitUntil([this] { return IsAlreadyFinished(); });
  Popup().Complete();
}

Coroutine CraftNode::LeadToCraft() {
  // While another craft runs there is nothing to point at, so this waits for it to end.
  co_await WaitUntil([this] { return HasBegun() || !IsOccupied(); });
  if (!IsOccupied() && !Window().IsOpen()) co_await PointUntilWindowOpens();
  // For an insistent node a closed window ends the wait, and the loop in Routine points again.
  // Other nodes stay quiet until some craft runs.
  co_await WaitUntil([this] { return IsOccupied() || (IsInsistent() && !Window().IsOpen()); });
}

Coroutine CraftNode::PointUntilWindowOpens() {
  std::optional<HintPointing> hint;
  if (pointingOnPopup) {
    hint.emplace(*gameUI, /*waitAnimation=*/true);
  } else {
    const MainPanelButton& button = gameUI->GetMainPanelCraftButton(target->Craftable());
    Pointer().ShowUI(button.Owner().Get<RectTransform>(), pointerOffset);
  }
  co_await WaitUntil([this] { return IsOccupied() || Window().IsOpen(); });
  if (hint) {
    hint->Hide();
  } else {
    Pointer().Clear();
  }
  // The wait also ends when a craft begins, and then the window may be closed.
  if (Window().IsOpen()) Window().FocusOnCraftable(target->Craftable());
}

ACraftWindow& CraftNode::Window() const { return gameUI->GetCraftWindow(target->Craftable()); }

bool CraftNode::HasBegun() const {
  const auto& process = craftsService->GetCraftProcess();
  // A craft of any other level does not count, and keeps Routine in its loop.
  return IsAlreadyFinished() || (process && process->GetCraftableLevel() == target);
}

bool CraftNode::IsOccupied() const { return craftsService->HasCraftProcess() || IsAlreadyFinished(); }

void CraftDinoNode::Validate() const {
  CheckField(dynamic_cast<const ACraftableDinoLevel*>(target) != nullptr, "target",
             "must be a dinosaur's level");
}

Coroutine CraftDinoNode::Routine() {
  co_await CraftNode::Routine();

  Popup().Show(dinoBornIcon, dinoBornText);
  // A dinosaur without a slot still gets its card, but no camera move.
  if (const DinoSlot* slot = base->GetDinoStall().GetDinoSlot(target->Craftable()))
    co_await MoveCameraTo(slot->StablePosition());
  co_await WaitSeconds(dinoBornDuration);
  Popup().Hide();
}

Coroutine CraftSleepingTentNode::Routine() {
  co_await CraftNode::Routine();

  Popup().Show(pawnArrivalIcon, pawnArrivalText);
  co_await MoveCameraTo(base->PawnSpawnPoint().Position() + pawnSpawnPointOffset);
  // The card's time is the length of this move, so the card goes when the camera arrives.
  co_await MoveCameraTo(base->GetIdleSpots().Center(), pawnArrivalPopupDuration);
  Popup().Hide();
}

}  // namespace Corvane::Tarnwick
