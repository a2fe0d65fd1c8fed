#pragma once

#include "framework/core/commands/command.h"
#include "framework/saves/file/save_io.h"
#include "framework/saves/save_context.h"
#include "framework/saves/save_holder.h"
#include "framework/saves/save_pipeline.h"
#include "framework/saves/saver.h"

/// The three steps of start-up that load the save, in their order. Whatever the save holds, the game starts.
namespace Corvane::Saves {

/// Reads save.dat into the holder, whatever it holds: the next step goes by what reading gave.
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

/// Gives every section its state from the best save there is, by this rule:
///
/// 1. save.dat, if it loads in full. One that is empty on purpose (a reset, or a save too old to take)
///    begins a new game.
/// 2. Else save.dat.bak, if it loads in full: save.dat was missing, could not be read, held no section, or a
///    section refused its record.
/// 3. Else what the newer of the two that applied in part gave, as far as it applied.
/// 4. Else a new game.
///
/// A file that is there and fails, in reading or in applying, is kept aside and never becomes the backup.
class WaitAndApplySaveCommand : public Command {
 public:
  void Init(ISaver& sectionSaver, SaveHolder& saveHolder, ISaveIoWorker& saveIo, SavePipeline& savePipeline);
  Coroutine Execute() override;

 private:
  enum class Outcome { Missing, Unreadable, Partial, Whole };

  /// Applies what reading a file gave, if it holds records, and keeps a file that fails aside.
  Outcome Load(const SaveParsingResult& read, SaveFile file);
  /// Gives the sections what a file that applied in part gave, unless they hold it already.
  void GoOnFrom(const SaveParsingResult& read, SaveFile file);
  /// Logs why it did not apply in full.
  bool TryApply(const SaveData& save) const;

  ISaver* saver = nullptr;
  SaveHolder* holder = nullptr;
  ISaveIoWorker* io = nullptr;
  SavePipeline* pipeline = nullptr;
  /// The file that the sections hold what they were last given from, if any.
  std::optional<SaveFile> held;
};

class TryUnblockSavesCommand : public LockableCommand {
 public:
  void Init(ISaveContext& saveContext) { context = &saveContext; }

 private:
  void Run() override { context->ApplyBehaviour(SaveBehaviour::SaveEnabled, SaveBlockingContext::Initial); }

  ISaveContext* context = nullptr;
};

}  // namespace Corvane::Saves
