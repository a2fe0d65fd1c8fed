/*
 * Turns a SaveModel into JSON and back, with the save types linking a record to its key. Writing
 * keeps the model's record order, and reading lists records in the order their members stand in
 * the JSON. Init must have run before either, since both look types up through the stored pointer.
 */
#include "framework/saves/model/save_parser.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/type_name.h"
#include "framework/core/tools/date_time_text.h"
#include "framework/saves/save_types.h"

namespace Corvane::Saves {
namespace {

Json HeaderJson(const SerializationHeader& header) {
  return Json::object({{SerializationHeader::kDateKey, UtcText(header.saveTimestamp)},
                       {SerializationHeader::kVersionKey, header.version}});
}

// A header without a date gets the present time, and one without a version counts as the current
// version. A date that does not parse throws.
SerializationHeader ReadHeader(const RecordReader& in) {
  SerializationHeader header(Time::UtcNow());
  if (const auto date = in.Member(SerializationHeader::kDateKey)) {
    const std::optional<UtcTime> time = ParseDateTime(date->As<std::string>());
    if (!time) date->Fail("must be a date");
    header.saveTimestamp = *time;
  }
  if (const auto version = in.Member(SerializationHeader::kVersionKey)) version->Read(header.version);
  return header;
}

/// A type that is met again keeps its first place.
void ReadRecord(const SaveComponentInjector& type, const Json& json, UnknownMembers unknown,
                SaveComponents& records) {
  if (json.is_null()) {
    throw std::runtime_error(fmt::format("Type {} is not ISaveComponent!", FullTypeName(type.RecordType())));
  }
  // Compares exact dynamic types. The iterator stays valid because nothing is added to the list
  // before the last statement.
  const auto earlier = std::ranges::find_if(records, [&](const auto& record) {
    const ISaveComponent& listed = *record;
    return typeid(listed) == type.RecordType();
  });
  std::vector<std::string> unknownMembers;
  // Given a null list, the reader skips the search for unknown members.
  const std::shared_ptr<ISaveComponent> record = type.Read(
      RecordReader(json, type.Key(), unknown == UnknownMembers::Refused ? &unknownMembers : nullptr));
  // Must be set here, while the record is still held as non-const; the list holds it as const.
  record->unknownMembers = std::move(unknownMembers);
  (earlier != records.end() ? *earlier : records.emplace_back()) = record;
}

}  // namespace

Json SaveParser::ToJson(const SaveModel& model) const {
  Json::object_t members;
  members.reserve(model.components.size() + 1);
  members.emplace_back(SerializationHeader::kKey, HeaderJson(model.header));
  for (const auto& record : model.components) {
    const SaveComponentInjector* type = types->Find(*record);
    // The member is added as null, then filled in place through the reference.
    if (type) type->Write(*record, RecordWriter(members.emplace_back(type->Key(), nullptr).second));
  }
  return members;
}

SaveModel SaveParser::FromJson(const Json& json, UnknownMembers unknown) const {
  std::optional<SerializationHeader> header;
  SaveComponents records;
  for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
    if (key == SerializationHeader::kKey) {
      // A second header throws, whereas a second record of the same type replaces the first.
      if (header) throw std::runtime_error("Duplicate header in save file");
      header = ReadHeader(RecordReader(value, key));
    } else if (const SaveComponentInjector* type = types->Find(key)) {
      ReadRecord(*type, value, unknown, records);
    }
  }
  return {header.value_or(SerializationHeader(Time::UtcNow())), std::move(records)};
}

}  // namespace Corvane::Saves
