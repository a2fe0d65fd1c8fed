#pragma once

#include <chrono>
#include <span>
#include <vector>

#include "engine/inject/hooks.h"
#include "engine/scene/engine.h"
#include "framework/saves/model/save_component.h"
#include "framework/saves/save_scheduler.h"

namespace Corvane::Saves {

/// A section of the save.
class ISaveable {
 public:
  virtual ~ISaveable() = default;

  /// There is no save, or no usable record in it.
  virtual void PrepareInitial() = 0;
  /// Once, after every section has taken its record. A save dated in the future gives a negative span.
  virtual void OnPostLoad(std::chrono::milliseconds timeSinceSave, UtcTime utcNow) = 0;
};

/// A section whose record is a `T`.
template <class T>
class ISaveableOf : public ISaveable {
 public:
  virtual T Serialize() const = 0;
  /// Replaces the section's whole state. It throws for a record that it cannot use, and is then called
  /// again with the initial one.
  virtual void Deserialize(const T& data, UtcTime lastSaveTime) = 0;
};

class ISaveableRegistry {
 public:
  virtual ~ISaveableRegistry() = default;

  /// In the order of registration, which is the order in which they are applied and written.
  virtual std::span<ISaveable* const> Saveables() const = 0;
  virtual void Register(ISaveable& saveable) = 0;
};

class SaveableRegistry : public ISaveableRegistry {
 public:
  std::span<ISaveable* const> Saveables() const override { return saveables; }
  void Register(ISaveable& saveable) override { saveables.push_back(&saveable); }

 private:
  std::vector<ISaveable*> saveables;
};

/// A section that registers itself when the app's container initialises. A subclass with an `Init` of its
/// own names this base in its `FIELDS`, so that both run.
template <class T>
class SaveableComponent : public IInitializable, public ISaveableOf<T> {
 public:
  void Init(ISaveableRegistry& registry, ISaveScheduler& scheduler) {
    saveableRegistry = &registry;
    saveScheduler = &scheduler;
  }

  void Initialize() override { saveableRegistry->Register(*this); }
  void PrepareInitial() final { this->Deserialize(PrepareInitialSave(), Time::UtcNow()); }
  void OnPostLoad(std::chrono::milliseconds, UtcTime) override {}

 protected:
  virtual T PrepareInitialSave() const { return {}; }
  void ScheduleSave() { saveScheduler->ScheduleSave(); }

 private:
  ISaveableRegistry* saveableRegistry = nullptr;
  ISaveScheduler* saveScheduler = nullptr;

  FIELDS(SaveableComponent, (), (), ());
};

}  // namespace Corvane::Saves
