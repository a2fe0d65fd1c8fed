#pragma once

#include <vector>

#include "framework/saves/saveable.h"

namespace Corvane::Saves {

class SaveComponentInjector;
class SaveTypes;

/// Routes records to the sections that accept their type. Both ways throw for a section whose record type is
/// not registered.
class ISaveInjector {
 public:
  virtual ~ISaveInjector() = default;

  /// Gives the section its record, or its initial state when there is none. False when it refuses the record.
  virtual bool TryInjectSaves(const SaveComponents& saves, ISaveable& saveable,
                              UtcTime lastSaveTime) const = 0;
  virtual std::shared_ptr<const ISaveComponent> GetSave(const ISaveable& saveable) const = 0;
};

class SaveInjector : public ISaveInjector {
 public:
  void Init(const SaveTypes& types) { AutoRegisterSaves(types); }

  bool TryInjectSaves(const SaveComponents& saves, ISaveable& saveable, UtcTime lastSaveTime) const override;
  std::shared_ptr<const ISaveComponent> GetSave(const ISaveable& saveable) const override;

 private:
  void AutoRegisterSaves(const SaveTypes& types);
  const SaveComponentInjector& InjectorFor(const ISaveable& saveable) const;

  std::vector<const SaveComponentInjector*> injectors;
};

}  // namespace Corvane::Saves
