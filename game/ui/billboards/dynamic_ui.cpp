/*
 * Creates billboards from templates and projects their world anchors to the screen in each late
 * update. Every creation method goes through `Create`, which instantiates, hooks up the close
 * callback, places and registers; the method then initializes the result with its own data. A
 * billboard that closes calls back and leaves the registry. `Init` has to come first, since
 * placing reads the camera.
 */
#include "game/ui/billboards/dynamic_ui.h"

#include "engine/camera/camera.h"
#include "game/base/crafting/craft_process.h"
#include "game/foundation/cameras/level_camera.h"
#include "game/ui/billboards/button_billboards.h"
#include "game/ui/billboards/contents_billboards.h"
#include "game/ui/billboards/progress_billboards.h"
#include "game/world/parts/resource_container.h"
#include "game/world/parts/unlock_behaviour.h"

namespace Corvane::Tarnwick {

void DynamicUI::Init(LevelCamera& camera, const ExpeditionSettings& expedition,
                     const ChickenFarmSettings& farm, GameUI& mainScreen, Base& playerBase) {
  levelCamera = &camera;
  expeditionSettings = &expedition;
  chickenFarmSettings = &farm;
  gameUI = &mainScreen;
  base = &playerBase;
}

Camera& DynamicUI::GetCamera() const { return levelCamera->GetCamera(); }

template <class T>
T& DynamicUI::Create(const Template<T>& source, Vec3 anchor) {
  T& billboard = source.Instantiate(Owner());
  // `ABillboard::Close` calls this before it destroys the object, so the entry is gone by then.
  billboard.Show([this](IBillboard& closed) { CloseBillboard(closed); });
  // Placed at once, so it does not wait at the template's position for the next late update.
  billboard.SetPosition(ScreenPositionOf(anchor));
  registry.push_back({billboard, anchor});
  return billboard;
}

void DynamicUI::CreateCraftProcess(CraftProcess& craftProcess) {
  Create(craftProcessTemplate, craftProcess.Place() + kUp * craftProcessYOffset).Initialize(craftProcess);
}

void DynamicUI::CreateUnpackProcess(ResourceContainer& container) {
  // The position is read once: the billboard does not follow a container that moves.
  Create(resourceContainerBillboard, container.Owner().Position()).Initialize(container);
}

void DynamicUI::CreateLootProcess(WorkReceiver& workReceiver, Vec3 position) {
  Create(workReceiverBillboardTemplate, position).Initialize(workReceiver);
}

void DynamicUI::CreateLootProcess(UnlockBehaviour& unlockBehaviour) {
  CreateLootProcess(unlockBehaviour.Work(), unlockBehaviour.Owner().Position());
}

void DynamicUI::CreateAirdropBillboard(const KeyedSource& resources, Vec3 position) {
  Create(airdropBillboardTemplate, position + kUp * airdropYOffset).Initialize(*base, resources);
}

void DynamicUI::CreateExpeditionBillboard(Expedition& expedition, Vec3 position) {
  Create(expeditionBillboardTemplate, position).Initialize(*expeditionSettings, expedition);
}

void DynamicUI::CreateExpeditionReadyBillboard(Vec3 position, std::function<void()> callback) {
  Create(expeditionReadyBillboardTemplate, position).Initialize(std::move(callback));
}

void DynamicUI::CreateChickenFarmBillboard(ChickenFarmStorage& farmStorage, Vec3 position) {
  Create(chickenFarmBillboardTemplate, position + kUp * chickenFarmYOffset)
      .Initialize(*chickenFarmSettings, farmStorage);
}

// The only billboard handed back, as its progress and visibility are driven from outside.
RadioStationBillboard& DynamicUI::CreateRadioStationBillboard(const ACraftable* craftable, Vec3 position) {
  RadioStationBillboard& billboard =
      Create(radioStationBillboardTemplate, position + kUp * radioTowerYOffset);
  billboard.Initialize(*gameUI, craftable);
  return billboard;
}

void DynamicUI::CloseBillboard(IBillboard& billboard) {
  // Matches by address and does nothing for a billboard that is not registered. It must not run
  // inside the loop of `LateUpdate`, whose iterators the erasure would invalidate.
  std::erase_if(registry, [&](const Anchored& entry) { return entry.billboard.Get() == &billboard; });
}

void DynamicUI::LateUpdate() {
  for (const auto& [billboard, anchor] : registry) {
    // Tested because an entry leaves only through `CloseBillboard`, not when its object is
    // destroyed in another way.
    if (billboard) billboard->SetPosition(ScreenPositionOf(anchor));
  }
}

Vec3 DynamicUI::ScreenPositionOf(Vec3 anchor) const {
  // The common height is added here, in the world, so its size on screen varies with the view.
  // Depth is dropped.
  return {Vec2(GetCamera().WorldToScreenPoint(anchor + kUp * yOffset)), 0};
}

}  // namespace Corvane::Tarnwick
