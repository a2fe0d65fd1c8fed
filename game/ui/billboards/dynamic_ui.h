/*
 * Pairs each billboard with a fixed point of the world and offers a creation method for each kind.
 * Templates and heights are listed in `FIELDS`, while the camera, settings, screen and base arrive
 * through `Init` and are only borrowed. The billboard types are forward-declared, so a user of
 * this header includes a billboard's own header only to work with it.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/assets/template.h"
#include "engine/scene/component.h"

namespace Corvane {
class Camera;
}  // namespace Corvane

namespace Corvane::Tarnwick {

class ABillboard;
class ACraftable;
class AirdropBillboard;
class Base;
class ChickenFarmBillboard;
class ChickenFarmSettings;
class ChickenFarmStorage;
class CraftProcess;
class CraftProcessBillboard;
class Expedition;
class ExpeditionBillboard;
class ExpeditionReadyBillboard;
class ExpeditionSettings;
class GameUI;
class IBillboard;
class KeyedSource;
class LevelCamera;
class RadioStationBillboard;
class ResourceContainer;
class ResourceContainerBillboard;
class UnlockBehaviour;
class WorkReceiver;
class WorkReceiverBillboard;

/// The layer of billboards. It creates them under its object and keeps each over its place in the world,
/// whatever moves the view.
class DynamicUI : public Component {
 public:
  // Call it before any creation method. The addresses are kept, so all five objects must outlive
  // their use here.
  void Init(LevelCamera& camera, const ExpeditionSettings& expedition, const ChickenFarmSettings& farm,
            GameUI& mainScreen, Base& playerBase);

  // Valid only after `Init`, as it dereferences the level camera.
  Camera& GetCamera() const;

  void CreateCraftProcess(CraftProcess& craftProcess);
  void CreateUnpackProcess(ResourceContainer& container);
  void CreateLootProcess(WorkReceiver& workReceiver, Vec3 position);
  void CreateLootProcess(UnlockBehaviour& unlockBehaviour);
  // `position` is the place itself; the heights are added inside, so a caller that adds its own
  // lifts the card twice.
  void CreateAirdropBillboard(const KeyedSource& resources, Vec3 position);
  void CreateExpeditionBillboard(Expedition& expedition, Vec3 position);
  // `callback` runs at most once, after the billboard has closed.
  void CreateExpeditionReadyBillboard(Vec3 position, std::function<void()> callback);
  void CreateChickenFarmBillboard(ChickenFarmStorage& farmStorage, Vec3 position);
  // The caller does not own the result and must not use it once the billboard has been destroyed.
  RadioStationBillboard& CreateRadioStationBillboard(const ACraftable* craftable, Vec3 position);

  /// Stops placing it; it is not destroyed.
  void CloseBillboard(IBillboard& billboard);

 private:
  struct Anchored {
    Ref<IBillboard> billboard;
    // Includes the extra height of its kind but not `yOffset`, which is added at each projection.
    Vec3 anchor;
  };

  void LateUpdate() override;
  // Defined in the .cpp, which is enough because only this class's own methods there use it.
  template <class T>
  T& Create(const Template<T>& source, Vec3 anchor);
  Vec3 ScreenPositionOf(Vec3 anchor) const;

  Template<CraftProcessBillboard> craftProcessTemplate;
  Template<ResourceContainerBillboard> resourceContainerBillboard;
  Template<WorkReceiverBillboard> workReceiverBillboardTemplate;
  Template<AirdropBillboard> airdropBillboardTemplate;
  Template<ExpeditionBillboard> expeditionBillboardTemplate;
  Template<ExpeditionReadyBillboard> expeditionReadyBillboardTemplate;
  Template<ChickenFarmBillboard> chickenFarmBillboardTemplate;
  Template<RadioStationBillboard> radioStationBillboardTemplate;
  // Metres upward: the first for every billboard, the others on top of it.
  float yOffset = 0;
  // With a `yOffset` of 2 and 1 here, the farm's card floats 3 metres above the given position.
  float chickenFarmYOffset = 0;
  float craftProcessYOffset = 0;
  float radioTowerYOffset = 0;
  float airdropYOffset = 0;

  // These pointers are null until `Init` and are not owned.
  LevelCamera* levelCamera = nullptr;
  const ExpeditionSettings* expeditionSettings = nullptr;
  const ChickenFarmSettings* chickenFarmSettings = nullptr;
  GameUI* gameUI = nullptr;
  Base* base = nullptr;
  // Holds what is being placed; removing an entry leaves the billboard itself alive.
  std::vector<Anchored> registry;

  FIELDS(DynamicUI, (Component),
         (craftProcessTemplate, resourceContainerBillboard, workReceiverBillboardTemplate,
          airdropBillboardTemplate, expeditionBillboardTemplate, expeditionReadyBillboardTemplate,
          chickenFarmBillboardTemplate, radioStationBillboardTemplate),
         (yOffset, chickenFarmYOffset, craftProcessYOffset, radioTowerYOffset, airdropYOffset));
};

}  // namespace Corvane::Tarnwick
