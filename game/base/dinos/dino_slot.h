#pragma once

#include "engine/assets/template.h"
#include "game/base/parts/equipment_slot.h"

namespace Corvane::Tarnwick {

class ACraftableDino;
class ATamedDino;

class TamedDinoFactory {
 public:
  /// An injected child of `parent`, standing and facing as that does.
  ATamedDino& Create(const Template<>& dinoTemplate, Object& parent) const;
};

/// One dinosaur's place in the stall. The dinosaur exists from the start, hidden until it has hatched.
class DinoSlot : public EquipmentSlot {
 public:
  const ACraftableDino* CraftableDino() const { return craftableDino; }
  ATamedDino& TamedDino() const { return *tamedDino; }
  Vec3 StablePosition() const { return stableRoot->Position(); }

  void Load(const TamedDinoFactory& factory);
  void Show();
  /// Shows it with the `Flourish` of its bay.
  void Hatch();
  void Hide();

  void Take() { MarkTaken(); }
  /// Puts the dinosaur back in its place, wherever it is.
  void Return();

 private:
  const ACraftableDino* craftableDino = nullptr;
  Ref<Object> stableRoot;

  Ref<ATamedDino> tamedDino;

  FIELDS(DinoSlot, (), (craftableDino, stableRoot), ());
};

}  // namespace Corvane::Tarnwick
