#include "framework/saves/save_worker.h"

#include <nlohmann/json.hpp>

#include "engine/storage/worker.h"
#include "framework/saves/file/save_io.h"
#include "framework/saves/file/save_packer.h"
#include "framework/saves/model/save_parser.h"
#include "framework/saves/save_pipeline.h"

namespace Corvane::Saves {

void SaveWorker::Init(ISaveIoWorker& saveIo, const ISaveParser& saveParser, const ISavePacker& savePacker,
                      const SavePipeline& savePipeline) {
  io = &saveIo;
  parser = &saveParser;
  packer = &savePacker;
  pipeline = &savePipeline;
}

void SaveWorker::Write(const SaveData& saveData) {
  auto pack = [this, model = saveData.Result().value()] { return GetRawSave(model); };
  writes.Start(WriteWhenPacked(Worker::Current().Run(std::move(pack))));
}

Coroutine SaveWorker::WriteWhenPacked(Future<std::string> packed) {
  const std::string bytes = co_await packed;
  co_await io->Write(bytes);
}

std::string SaveWorker::GetRawSave(const SaveModel& model) const {
  return packer->Pack(parser->ToJson(model));
}

void SaveWorker::WriteUnpackedSaveAsJson(const SaveData& saveData) const {
  pipeline->Dump(saveData.Result().value(), "savefile.unpacked.json");
}

// A task that is still packing uses the services that are about to go.
void SaveWorker::Dispose() { Worker::Current().Drain(); }

}  // namespace Corvane::Saves
