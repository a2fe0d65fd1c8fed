#pragma once

#include "engine/scene/component.h"
#include "game/foundation/identifiers/unique_id.h"
#include "game/saves/id_values.h"

namespace Corvane::Tarnwick {

class CraftableLevel;
class CraftsService;
class EnvironmentSave;
class Pile;

/// Keeps its object from being outlined or tapped until a condition has been seen to hold, once.
class HideMaster : public Component {
 public:
  enum class HideMode { Piles, CraftableLevel, MethodCall };
  NESTED_ENUM_NAMES(HideMode, Piles, CraftableLevel, MethodCall);

  void Init(CraftsService& craftsService, EnvironmentSave& save);

  /// What it waits for; the mode says which of the two.
  const std::vector<Ref<Pile>>& Piles() const { return piles; }
  const CraftableLevel* Craftable() const { return craftable; }

  /// Latches, and so saves, the first true answer.
  bool IsUnlocked();
  bool IsHidden() { return !IsUnlocked(); }
  bool RawIsUnlocked() const;
  void ManualUnlock() { wasUnlocked.Set(true); }

  void Validate() const override;

 private:
  UniqueID id;
  HideMode mode = HideMode::Piles;
  std::vector<Ref<Pile>> piles;
  const CraftableLevel* craftable = nullptr;

  CraftsService* crafts = nullptr;
  IdBoolCached wasUnlocked;

  FIELDS(HideMaster, (Component), (), (id, mode, piles, craftable));
};

}  // namespace Corvane::Tarnwick
