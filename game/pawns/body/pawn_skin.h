#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Corvane {
class Animator;
class ParticleEffect;
}  // namespace Corvane

namespace Corvane::Tarnwick {

class ACraftableInstrument;

namespace Settings {
class PawnSkin;
}

namespace Pawns {

/// Where a skin holds one kind of instrument.
class InstrumentSlot : public Component {
 public:
  const ACraftableInstrument* CraftableInstrument() const { return craftableInstrument; }

  void SpawnModel();
  void Show() { root->SetActive(true); }
  void Hide() { root->SetActive(false); }
  void ShowVFX();
  void HideVFX();

 private:
  const ACraftableInstrument* craftableInstrument = nullptr;
  Ref<Object> root;
  Ref<ParticleEffect> instrumentVFX;

  FIELDS(InstrumentSlot, (Component), (craftableInstrument, root, instrumentVFX), ());
};

/// The visible body of a pawn, on the root of a skin's template.
class PawnSkin : public Component {
 public:
  const std::vector<Ref<InstrumentSlot>>& InstrumentSlots() const { return instrumentSlots; }
  /// Where carried items are stacked.
  Object& InventoryRoot() const { return *inventoryRoot; }
  Animator& GetAnimator() const;

 private:
  std::vector<Ref<InstrumentSlot>> instrumentSlots;
  Ref<Object> inventoryRoot;
  Ref<Animator> animator;

  FIELDS(PawnSkin, (Component), (instrumentSlots, inventoryRoot, animator), ());
};

}  // namespace Pawns

class PawnSkinsFactory {
 public:
  Pawns::PawnSkin& Create(const Settings::PawnSkin& skin, Object& parent) const;
};

}  // namespace Corvane::Tarnwick
