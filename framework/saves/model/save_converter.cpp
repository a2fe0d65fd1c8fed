/*
 * Upgrades a save's JSON step by step before records are read from it. ConvertToLatest asks each
 * converter afresh, so a step sees the version that the one before it stamped. Convert stamps the
 * goal first and then calls ConvertInternal, which may replace the whole JSON.
 */
#include "framework/saves/model/save_converter.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "framework/saves/model/record_codec.h"
#include "framework/saves/model/save_model.h"

namespace Corvane::Saves {
namespace {

const std::string kHeaderKey(SerializationHeader::kKey);
const std::string kVersionKey(SerializationHeader::kVersionKey);

}  // namespace

bool IncrementalSaveConverter::CanConvert(const Json& json) const {
  if (!json.contains(kHeaderKey)) return false;
  const RecordReader header(json.at(kHeaderKey), kHeaderKey);
  const std::optional<RecordReader> version = header.Member(kVersionKey);
  if (!version) header.Fail("has no " + kVersionKey);
  return CanConvertFromVersion(version->As<int>());
}

void IncrementalSaveConverter::Convert(Json& json) const {
  // Stored as text; RecordReader also takes an int from decimal text, so the next CanConvert can
  // still read it.
  json.at(kHeaderKey)[kVersionKey] = std::to_string(GoalVersion());
  ConvertInternal(json);
}

void SaveConverter::AddConverter(std::unique_ptr<IncrementalSaveConverter> converter) {
  // The upper bound puts an equal goal last: adding 5 to goals 3, 5, 8 gives 3, 5, 5, 8.
  const auto place = std::ranges::upper_bound(converters, converter->GoalVersion(), {},
                                              &IncrementalSaveConverter::GoalVersion);
  converters.insert(place, std::move(converter));
}

void SaveConverter::ConvertToLatest(Json& json) const {
  for (const auto& owned : converters) {
    const IncrementalSaveConverter& converter = *owned;
    if (!converter.CanConvert(json)) continue;
    Log::Info("Using <color=yellow>{}</color> to convert save into <color=green>{}</color> version",
              ShortTypeName(typeid(converter)), converter.GoalVersion());
    converter.Convert(json);
  }
}

// With the header gone, CanConvert is false for the converters that follow.
void DropOlderSavesConverter::ConvertInternal(Json& json) const { json = Json::object(); }

// One above the current version keeps CameFromNewBuild true after stamping: with current 7, a save
// at 9 is stamped 8, still above 7.
int SaveFromNewVersionConverter::GoalVersion() const { return Serialization::CurrentVersion() + 1; }

bool SaveFromNewVersionConverter::CanConvertFromVersion(int version) const {
  return version > Serialization::CurrentVersion();
}

void SaveFromNewVersionConverter::ConvertInternal(Json& json) const {
  json = Json::object({{kHeaderKey, json.at(kHeaderKey)}});
}

}  // namespace Corvane::Saves
