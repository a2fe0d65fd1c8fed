#pragma once

#include "game/base/parts/base_part.h"
#include "game/base/parts/equipment_slot.h"
#include "game/foundation/settings/craftable_base_parts.h"
#include "game/foundation/settings/craftable_instruments.h"

namespace Corvane::Tarnwick {

namespace Environment {

/// Where a tool lies on the workbench while no pawn has it.
class InstrumentSlot : public EquipmentSlot {
 public:
  const ACraftableInstrument* CraftableInstrument() const { return craftableInstrument; }

  void Take();
  void Return();
  void Show() { holder->SetActive(true); }
  void Hide() { holder->SetActive(false); }
  void SpawnModel();

 private:
  const ACraftableInstrument* craftableInstrument = nullptr;
  Ref<Object> holder;

  FIELDS(InstrumentSlot, (), (craftableInstrument, holder), ());
};

}  // namespace Environment

/// Where tools are crafted, fetched and returned.
class Workbench : public AGenericBasePart<CraftableWorkbench> {
 public:
  Vec3 InstrumentsCraftPosition() const { return instrumentsCraftPoint->Position(); }
  /// Null for a craftable without a slot. The slot lives as long as the workbench.
  Environment::InstrumentSlot* GetInstrumentSlot(const ACraftable* instrument);

 private:
  void OnEnable() override;
  void Start() override;
  void ShowCraftedInstrument(const CraftableLevel* level);

  Ref<Object> instrumentsCraftPoint;
  std::vector<Environment::InstrumentSlot> instrumentSlots;

  FIELDS(Workbench, (AGenericBasePart), (instrumentsCraftPoint, instrumentSlots), ());
};

}  // namespace Corvane::Tarnwick
