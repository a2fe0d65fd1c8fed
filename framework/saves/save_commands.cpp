#include "framework/saves/save_commands.h"

#include "engine/core/log.h"

namespace Corvane::Saves {
namespace {

/// Keeps a save that was there and cannot be loaded out of the way of the saves to come.
void Reject(ISaveIoWorker& io, const SaveParsingResult& parsed, SaveFile file) {
  if (!parsed.hasErrors) Log::Error("{} holds none of the game's sections", io.NameOf(file));
  io.KeepAsCorrupt(file);
}

std::shared_ptr<const SaveData> ToApply(SaveParsingResult parsed, SaveFile file) {
  if (!parsed.HasRecords()) return std::make_shared<InitialSaveData>();
  return std::make_shared<LocalSaveData>(std::move(parsed), file);
}

}  // namespace

void StartProcessingSavesCommand::Init(ISaveIoWorker& saveIo, SavePipeline& savePipeline,
                                       SaveHolder& saveHolder) {
  io = &saveIo;
  pipeline = &savePipeline;
  holder = &saveHolder;
}

Coroutine StartProcessingSavesCommand::Execute() {
  SaveParsingResult present = co_await pipeline->GetSaveModelAsync(*io);
  if (present.IsSound()) {
    holder->SetSave(ToApply(std::move(present), SaveFile::Present));
    co_return;
  }
  if (!present.IsMissing()) Reject(*io, present, SaveFile::Present);

  SaveParsingResult backup = co_await pipeline->GetSaveModelAsync(io->Backup());
  if (backup.IsSound()) {
    Log::Warning("{} {}: loading {}, the save before it", io->NameOf(SaveFile::Present),
                 present.IsMissing() ? "is missing" : "cannot be loaded", io->NameOf(SaveFile::Backup));
    holder->SetSave(ToApply(std::move(backup), SaveFile::Backup));
    co_return;
  }
  if (!backup.IsMissing()) Reject(*io, backup, SaveFile::Backup);
  holder->SetSave(std::make_shared<InitialSaveData>());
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
  const auto* local = dynamic_cast<const LocalSaveData*>(save.get());
  if (TryApply(*save) || !local) co_return;

  io->KeepAsCorrupt(local->File());
  if (local->File() == SaveFile::Backup) co_return;
  SaveParsingResult backup = co_await pipeline->GetSaveModelAsync(io->Backup());
  if (!backup.HasRecords()) {
    if (!backup.IsMissing() && !backup.isEmptied) Reject(*io, backup, SaveFile::Backup);
    co_return;
  }

  Log::Warning("{} does not load in full: loading {}, the save before it", io->NameOf(SaveFile::Present),
               io->NameOf(SaveFile::Backup));
  if (TryApply(LocalSaveData(std::move(backup), SaveFile::Backup))) co_return;
  io->KeepAsCorrupt(SaveFile::Backup);
  Log::Warning("Neither loads in full, so the game goes on from what {} gave", io->NameOf(SaveFile::Present));
  TryApply(*save);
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
