#pragma once

#include <optional>
#include <stdexcept>

#include "engine/scene/engine.h"
#include "framework/saves/model/save_component.h"
#include "framework/saves/model/save_meta.h"
#include "framework/saves/model/serialization.h"

namespace Corvane::Saves {

struct SerializationHeader {
  static constexpr std::string_view kKey = "header";
  static constexpr std::string_view kDateKey = "saveDate";
  static constexpr std::string_view kVersionKey = "serializationVersion";

  explicit SerializationHeader(UtcTime saveTimestamp) : saveTimestamp(saveTimestamp) {}

  UtcTime saveTimestamp;
  int version = Serialization::CurrentVersion();
};

/// A save in memory: its header and one record per section, in the order they are written.
struct SaveModel {
  UtcTime TimeStamp() const { return header.saveTimestamp; }
  bool CameFromNewBuild() const { return header.version > Serialization::CurrentVersion(); }

  /// Throws when there is none.
  template <class T>
  const T& Get() const {
    if (const T* record = FindRecord<T>(components)) return *record;
    throw std::out_of_range("The save has no record " + std::string(T::kSaveKey));
  }

  SerializationHeader header;
  SaveComponents components;
  /// Never stored.
  std::shared_ptr<const SaveMeta> meta;
};

/// What reading a save gave.
struct SaveParsingResult {
  /// There was no save.
  static SaveParsingResult Empty() { return {}; }
  /// There was one, and it could not be read.
  static SaveParsingResult Corrupted() { return {.hasErrors = true}; }

  bool IsEmpty() const { return !saveModel; }
  bool IsMissing() const { return !saveModel && !hasErrors; }
  bool HasRecords() const { return saveModel && !saveModel->components.empty(); }

  std::optional<SaveModel> saveModel;
  bool hasErrors = false;
  /// It holds nothing at all, not even a header: the converters leave a save too old to take so, and the
  /// debug reset writes one. No damage does that.
  bool isEmptied = false;
};

/// Carries a save from loading to applying, and from the saver to the writer.
class SaveData {
 public:
  virtual ~SaveData() = default;

  virtual bool IsLocalSave() const { return false; }
  virtual bool IsInitial() const { return false; }

  const std::optional<SaveModel>& Result() const { return parsed.saveModel; }
  bool HasErrors() const { return parsed.hasErrors; }
  /// What reading gave, which start-up goes by.
  const SaveParsingResult& Parsed() const { return parsed; }
  bool IsEmpty() const { return !Result() || Result()->components.empty(); }
  bool SaveCameFromNewerBuild() const { return Result() && Result()->CameFromNewBuild(); }

 protected:
  explicit SaveData(SaveParsingResult parsed) : parsed(std::move(parsed)) {}

 private:
  SaveParsingResult parsed;
};

class LocalSaveData : public SaveData {
 public:
  explicit LocalSaveData(SaveModel model) : SaveData({std::move(model)}) {}
  explicit LocalSaveData(SaveParsingResult parsed) : SaveData(std::move(parsed)) {}

  bool IsLocalSave() const override { return true; }
};

/// Starts every section from its initial state.
class InitialSaveData : public SaveData {
 public:
  InitialSaveData() : SaveData(SaveParsingResult::Empty()) {}

  bool IsInitial() const override { return true; }
};

}  // namespace Corvane::Saves
