#pragma once

#include "engine/tween/tween.h"
#include "game/base/dinos/dino_slot.h"
#include "game/base/parts/base_part.h"
#include "game/foundation/settings/craftable_base_parts.h"
#include "game/saves/savable.h"

namespace Corvane::Tarnwick {

class ResourcesCollection;
class StoragesSave;

/// Keeps the eggs and the tamed dinosaurs. The egg is on show from when one is brought until it has hatched.
/// It also announces the level that the game starts with.
class DinoStall : public AGenericBasePart<CraftableDinoStall>, public ISavable {
 public:
  void Init(const ResourcesCollection& collection, const TamedDinoFactory& factory, StoragesSave& save);

  int EggQuantity() const { return eggQuantity; }
  void AddEgg() { SetEggQuantity(eggQuantity + 1); }
  /// Does nothing when there is none.
  void RemoveEgg();
  void SetEggIncubationAnimation(bool shaking);
  Vec3 IncubatorPosition() const { return incubator->Position(); }

  /// Null for a craftable without a slot. The slot lives as long as the stall.
  DinoSlot* GetDinoSlot(const ACraftable* craftableDino);

  void Save() override;

  Event<int> EggQuantityChangedEvent;

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void ShowHatchedDino(const CraftableLevel* level);
  void SetEggQuantity(int quantity);

  Ref<Object> eggModel;
  std::vector<DinoSlot> dinoSlots;
  Ref<Object> incubator;
  Ref<Flourish> hatchFlourish;
  /// In degrees.
  Vec3 eggShake{0};
  float eggShakeDuration = 0;
  int eggShakeVibrato = 0;
  float eggShakeInterval = 0;

  const ResourcesCollection* resourcesCollection = nullptr;
  const TamedDinoFactory* tamedDinoFactory = nullptr;
  StoragesSave* storagesSave = nullptr;
  int eggQuantity = 0;
  Tween eggShaking;
  Quat eggOriginRotation = kNoRotation;

  FIELDS(DinoStall, (AGenericBasePart),
         (eggModel, dinoSlots, incubator, hatchFlourish, eggShake, eggShakeDuration, eggShakeVibrato,
          eggShakeInterval),
         ());
};

}  // namespace Corvane::Tarnwick
