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
  SaveParsingResult parsed = co_await pipeline->GetSaveModelAsync(*io);
  if (parsed.hasErrors) {
    io->KeepAsCorrupt();
    parsed = co_await pipeline->GetSaveModelAsync(io->Backup());
    if (!parsed.IsEmpty()) Log::Warning("Loading the backup in place of the unreadable save");
  }

  std::shared_ptr<const SaveData> save = std::make_shared<LocalSaveData>(std::move(parsed));
  if (save->IsEmpty() || save->HasErrors()) save = std::make_shared<InitialSaveData>();
  holder->SetSave(save);
}

void StartProcessingSavesCommand::WriteLoadedSaveAsJson(const SaveData& save) const {
  pipeline->Dump(save.Result().value(), "savefile.loaded.json");
}

void WaitAndApplySaveCommand::Init(ISaver& sectionSaver, SaveHolder& saveHolder, ISaveIoWorker& saveIo) {
  saver = &sectionSaver;
  holder = &saveHolder;
  io = &saveIo;
}

Coroutine WaitAndApplySaveCommand::Execute() {
  const std::shared_ptr<const SaveData> save = co_await holder->RetrieveAsync();
  try {
    saver->LoadFromSaves(*save);
  } catch (const std::exception& exception) {
    Log::Error("Critical error occured during save applying");
    Log::Exception(exception);
    if (save->IsLocalSave()) io->KeepAsCorrupt();
  }
}

}  // namespace Corvane::Saves
