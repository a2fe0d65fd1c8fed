#pragma once

#include "framework/core/commands/command.h"
#include "framework/saves/file/save_io.h"
#include "framework/saves/save_context.h"
#include "framework/saves/save_holder.h"
#include "framework/saves/save_pipeline.h"
#include "framework/saves/saver.h"

/// The three steps of start-up that load the save, in their order. Whatever the save holds, the game starts.
namespace Corvane::Saves {

/// Reads the save into the holder. For one that cannot be read it takes the backup; a missing or empty one,
/// or a backup that is no better, starts a new game.
class StartProcessingSavesCommand : public Command {
 public:
  void Init(ISaveIoWorker& saveIo, SavePipeline& savePipeline, SaveHolder& saveHolder);
  Coroutine Execute() override;

  /// For debugging.
  void WriteLoadedSaveAsJson(const SaveData& save) const;

 private:
  ISaveIoWorker* io = nullptr;
  SavePipeline* pipeline = nullptr;
  SaveHolder* holder = nullptr;
};

/// Gives every section its state. A save that does not apply in full is kept aside.
class WaitAndApplySaveCommand : public Command {
 public:
  void Init(ISaver& sectionSaver, SaveHolder& saveHolder, ISaveIoWorker& saveIo);
  Coroutine Execute() override;

 private:
  ISaver* saver = nullptr;
  SaveHolder* holder = nullptr;
  ISaveIoWorker* io = nullptr;
};

class TryUnblockSavesCommand : public LockableCommand {
 public:
  void Init(ISaveContext& saveContext) { context = &saveContext; }

 private:
  void Run() override { context->ApplyBehaviour(SaveBehaviour::SaveEnabled, SaveBlockingContext::Initial); }

  ISaveContext* context = nullptr;
};

}  // namespace Corvane::Saves
