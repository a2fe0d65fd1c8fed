/*
 * Loads the save at start-up and settles which state the sections begin with. The first command
 * puts what reading gave into the holder; the second waits for it there, then tries the present
 * file, the backup, and finally a partial or new state. TryApply turns a standard exception into
 * false, which lets Execute go on to the next choice.
 */
#include "framework/saves/save_commands.h"

#include "engine/core/log.h"

namespace Corvane::Saves {

void StartProcessingSavesCommand::Init(ISaveIoWorker& saveIo, SavePipeline& savePipeline,
                                       SaveHolder& saveHolder) {
  io = &saveIo;
  pipeline = &savePipeline;
  holder = &saveHolder;
}

Coroutine StartProcessingSavesCommand::Execute() {
  // A missing or unreadable save still arrives as a LocalSaveData, so the next command tries the
  // backup instead of beginning a new game at once.
  holder->SetSave(std::make_shared<LocalSaveData>(co_await pipeline->GetSaveModelAsync(*io)));
}

void StartProcessingSavesCommand::WriteLoadedSaveAsJson(const SaveData& save) const {
  pipeline->Dump(save.Result().value(), "savefile.loaded.json");
}

void WaitAndApplySaveCommand::Init(ISaver& sectionSaver, SaveHolder& saveHolder, ISaveIoWorker& saveIo,
                                   SavePipeline& savePipeline) {
  saver = &sectionSaver;
  holder = &saveHolder;
  io = &saveIo;
  pipeline = &savePipeline;
}

Coroutine WaitAndApplySaveCommand::Execute() {
  const std::shared_ptr<const SaveData> save = co_await holder->RetrieveAsync();
  // Kept for the whole coroutine, because present refers into it and is used again after the
  // backup is awaited.
  const SaveParsingResult& present = save->Parsed();
  // 1.
  if (!save->IsLocalSave() || present.isEmptied) {
    TryApply(InitialSaveData());
    co_return;
  }
  const Outcome fromPresent = Load(present, SaveFile::Present);
  if (fromPresent == Outcome::Whole) co_return;

  // 2.
  const SaveParsingResult backup = co_await pipeline->GetSaveModelAsync(io->Backup());
  if (backup.HasRecords()) {
    // Indexed by Outcome, so the texts must follow its order; Whole has returned by now and needs
    // none.
    constexpr const char* kWhy[] = {"is missing", "cannot be loaded", "does not load in full"};
    Log::Warning("{} {}: loading {}, the save before it", io->NameOf(SaveFile::Present),
                 kWhy[static_cast<int>(fromPresent)], io->NameOf(SaveFile::Backup));
  }
  // A backup that is empty on purpose is none.
  const Outcome fromBackup = backup.isEmptied ? Outcome::Missing : Load(backup, SaveFile::Backup);
  if (fromBackup == Outcome::Whole) co_return;

  // 3.
  if (fromPresent == Outcome::Partial) {
    GoOnFrom(present, SaveFile::Present);
  } else if (fromBackup == Outcome::Partial) {
    GoOnFrom(backup, SaveFile::Backup);
  } else {
    // 4.
    TryApply(InitialSaveData());
  }
}

// If both files applied in part, held is Backup and the present file is applied again. If the
// backup was missing or unreadable, held is still Present and nothing is repeated.
void WaitAndApplySaveCommand::GoOnFrom(const SaveParsingResult& read, SaveFile file) {
  // Applied once more, it would say once more why it does not apply in full.
  if (held == file) return;
  Log::Warning("Neither loads in full, so the game goes on from what {} gave", io->NameOf(file));
  TryApply(LocalSaveData(read));
  held = file;
}

WaitAndApplySaveCommand::Outcome WaitAndApplySaveCommand::Load(const SaveParsingResult& read, SaveFile file) {
  if (read.IsMissing()) return Outcome::Missing;
  if (!read.HasRecords()) {
    if (!read.hasErrors) Log::Error("{} holds none of the game's sections", io->NameOf(file));
    io->KeepAsCorrupt(file);
    return Outcome::Unreadable;
  }
  // Set before applying, since a file that fails part-way may already have given some sections
  // their state.
  held = file;
  if (TryApply(LocalSaveData(read))) return Outcome::Whole;
  io->KeepAsCorrupt(file);
  return Outcome::Partial;
}

bool WaitAndApplySaveCommand::TryApply(const SaveData& save) const {
  try {
    saver->LoadFromSaves(save);
    return true;
  } catch (const std::exception& exception) {
    Log::Error("Critical error occured during save applying");
    Log::Exception(exception);
    return false;
  }
}

}  // namespace Corvane::Saves
