#pragma once

#include "framework/core/commands/command.h"
#include "framework/saves/file/save_io.h"
#include "framework/saves/save_context.h"
#include "framework/saves/save_holder.h"
#include "framework/saves/save_pipeline.h"
#include "framework/saves/saver.h"

/// The three steps of start-up that load the save, in their order. Whatever the save holds, the game starts.
namespace Corvane::Saves {

/// Reads the save into the holder. For one that is missing or cannot be read it takes the backup, and only
/// when neither is there, or the save is empty on purpose, does a new game begin. A file that
/// is there and cannot be read, or holds no section, is kept aside.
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

/// Gives every section its state. A save that does not apply in full is kept aside, and the backup takes its
/// place if that applies in full; otherwise the sections keep what the newer save gave them.
class WaitAndApplySaveCommand : public Command {
 public:
  void Init(ISaver& sectionSaver, SaveHolder& saveHolder, ISaveIoWorker& saveIo, SavePipeline& savePipeline);
  Coroutine Execute() override;

 private:
  /// Logs why it did not apply in full.
  bool TryApply(const SaveData& save) const;

  ISaver* saver = nullptr;
  SaveHolder* holder = nullptr;
  ISaveIoWorker* io = nullptr;
  SavePipeline* pipeline = nullptr;
};

class TryUnblockSavesCommand : public LockableCommand {
 public:
  void Init(ISaveContext& saveContext) { context = &saveContext; }

 private:
  void Run() override { context->ApplyBehaviour(SaveBehaviour::SaveEnabled, SaveBlockingContext::Initial); }

  ISaveContext* context = nullptr;
};

}  // namespace Corvane::Saves
