#include "framework/saves/save_pipeline.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/platform/platform.h"
#include "engine/storage/file_operations.h"
#include "framework/saves/file/save_io.h"
#include "framework/saves/file/save_packer.h"
#include "framework/saves/model/record_codec.h"
#include "framework/saves/model/save_converter.h"
#include "framework/saves/model/save_parser.h"

namespace Corvane::Saves {
namespace {

/// Whether the file itself says it is of the current version. A save of another one may hold members that
/// this build does not read.
bool IsOfCurrentVersion(const Json& save) {
  const std::string headerKey(SerializationHeader::kKey);
  if (!save.contains(headerKey)) return false;
  try {
    const RecordReader header(save.at(headerKey), headerKey);
    const std::optional<RecordReader> version = header.Member(SerializationHeader::kVersionKey);
    return version && version->As<int>() == Serialization::CurrentVersion();
  } catch (const std::runtime_error&) {
    // The converters tell what is wrong with such a header.
    return false;
  }
}

}  // namespace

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
  // Asked before the converters, which stamp the current version on an older save.
  const UnknownMembers unknown = IsOfCurrentVersion(json) ? UnknownMembers::Refused : UnknownMembers::Ignored;
  converter->ConvertToLatest(json);
  return {.saveModel = parser->FromJson(json, unknown), .isEmptied = json.empty()};
}

std::string SavePipeline::ToJson(const SaveModel& model) const { return parser->ToJson(model).dump(2); }

void SavePipeline::Dump(const SaveModel& model, std::string_view fileName) const {
  ReplaceFile(Platform::Current().Files(), Engine::Current().Setup().dataFolder / fileName, ToJson(model));
}

}  // namespace Corvane::Saves
