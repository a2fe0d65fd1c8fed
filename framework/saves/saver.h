#pragma once

#include "framework/saves/model/save_model.h"

namespace Corvane::Saves {

class ISaveable;
class ISaveableRegistry;
class ISaveInjector;

/// Moves state between a save and all the registered sections.
class ISaver {
 public:
  virtual ~ISaver() = default;

  /// A section that refuses its record gets its initial state, and no failure keeps the other sections from
  /// theirs. Throws afterwards if there was any.
  virtual void LoadFromSaves(const SaveData& saveData) = 0;
  virtual LocalSaveData CreateSave() const = 0;
};

class Saver : public ISaver {
 public:
  void Init(const ISaveableRegistry& saveableRegistry, const ISaveInjector& saveInjector);

  void LoadFromSaves(const SaveData& saveData) override;
  LocalSaveData CreateSave() const override;

 private:
  void Apply(const SaveModel& model, ISaveable& section) const;

  const ISaveableRegistry* registry = nullptr;
  const ISaveInjector* injector = nullptr;
};

}  // namespace Corvane::Saves
