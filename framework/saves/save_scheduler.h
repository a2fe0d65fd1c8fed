#pragma once

#include "engine/inject/hooks.h"

namespace Corvane::Saves {

class ISaveContext;
class ISaver;
class ISaveWorker;

class ISaveScheduler {
 public:
  virtual ~ISaveScheduler() = default;

  /// Asks for a save at the end of this frame. Any number of requests in a frame make one save.
  virtual void ScheduleSave() = 0;
  /// Takes the sections' state now and starts writing it. While saving is blocked it only warns.
  virtual void PerformSave() = 0;
};

class SaveScheduler : public ISaveScheduler, public ILateTickable {
 public:
  void Init(const ISaveContext& saveContext, ISaveWorker& saveWorker, ISaver& sectionSaver);

  void ScheduleSave() override { frameSaveRequested = true; }
  void PerformSave() override;
  /// Performs the requested save, if there is one.
  void CheckForSave();
  void LateTick() override { CheckForSave(); }

 private:
  const ISaveContext* context = nullptr;
  ISaveWorker* worker = nullptr;
  ISaver* saver = nullptr;
  bool frameSaveRequested = false;
};

}  // namespace Corvane::Saves
