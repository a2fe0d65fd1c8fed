#include "framework/saves/save_pipeline.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/platform/platform.h"
#include "engine/storage/file_operations.h"
#include "framework/saves/file/save_io.h"
#include "framework/saves/file/save_packer.h"
#include "framework/saves/model/save_converter.h"
#include "framework/saves/model/save_parser.h"

namespace Corvane::Saves {

void SavePipeline::Init(const ISavePacker& savePacker, const ISaveConverter& saveConverter,
                        const ISaveParser& saveParser) {
  packer = &savePacker;
  converter = &saveConverter;
  parser = &saveParser;
}

Future<SaveParsingResult> SavePipeline::GetSaveModelAsync(ISaveIoReader& reader, std::string cid) {
  const Future<SaveParsingResult> outcome;
  reads.Start(Read(&reader, std::move(cid), outcome));
  return outcome;
}

Coroutine SavePipeline::Read(ISaveIoReader* reader, std::string cid, Future<SaveParsingResult> outcome) {
  SaveParsingResult result = SaveParsingResult::Empty();
  try {
    const std::optional<std::string> bytes = co_await reader->Read(cid);
    if (bytes) result = Parse(*bytes);
  } catch (const std::exception& exception) {
    Log::Error("Error while processing save by {}: {}", ShortTypeName(typeid(*reader)), exception.what());
    result = SaveParsingResult::Corrupted();
  }
  outcome.Complete(std::move(result));
}

SaveParsingResult SavePipeline::Parse(std::string_view bytes) const {
  Json json = packer->Unpack(bytes);
  converter->ConvertToLatest(json);
  return {.saveModel = parser->FromJson(json), .isEmptied = json.empty()};
}

std::string SavePipeline::ToJson(const SaveModel& model) const { return parser->ToJson(model).dump(2); }

void SavePipeline::Dump(const SaveModel& model, std::string_view fileName) const {
  Platform::Current().Files().WriteAndFlush(Engine::Current().Setup().dataFolder / fileName, ToJson(model));
}

}  // namespace Corvane::Saves
