#pragma once

#include "engine/core/json.h"
#include "framework/saves/model/save_model.h"

namespace Corvane::Saves {

class SaveTypes;

/// What reading does with a member of a record that the record's type does not know. `Refused` marks the
/// record with it, and applying the record then fails as if its section could not take it.
enum class UnknownMembers { Ignored, Refused };

/// A save as JSON is {"header": {"saveDate": …, "serializationVersion": …}, <key>: <record>, …}, with the
/// date as ISO 8601 text.
class ISaveParser {
 public:
  virtual ~ISaveParser() = default;

  /// Leaves out records that have no key. Safe on any thread.
  virtual Json ToJson(const SaveModel& model) const = 0;
  /// Ignores keys that no record type has, and stamps a missing header with the present. Throws when a value
  /// does not convert.
  virtual SaveModel FromJson(const Json& json, UnknownMembers unknown = UnknownMembers::Ignored) const = 0;
};

class SaveParser : public ISaveParser {
 public:
  void Init(const SaveTypes& saveTypes) { types = &saveTypes; }

  Json ToJson(const SaveModel& model) const override;
  SaveModel FromJson(const Json& json, UnknownMembers unknown = UnknownMembers::Ignored) const override;

 private:
  const SaveTypes* types = nullptr;
};

}  // namespace Corvane::Saves
