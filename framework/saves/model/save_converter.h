#pragma once

#include <memory>
#include <vector>

#include "engine/core/json.h"

namespace Corvane::Saves {

/// One step from an older save format towards the current one. It edits the JSON before any record is read.
class IncrementalSaveConverter {
 public:
  virtual ~IncrementalSaveConverter() = default;

  /// The version that a save has after this converter.
  virtual int GoalVersion() const = 0;
  virtual bool CanConvertFromVersion(int version) const = 0;

  /// False without a header; throws for a header without a usable version.
  bool CanConvert(const Json& json) const;
  void Convert(Json& json) const;

 protected:
  /// The header already bears the goal version.
  virtual void ConvertInternal(Json& json) const = 0;
};

class ISaveConverter {
 public:
  virtual ~ISaveConverter() = default;

  virtual void AddConverter(std::unique_ptr<IncrementalSaveConverter> converter) = 0;
  /// Runs each converter that applies, by ascending goal; those with equal goals in the order they were
  /// added.
  virtual void ConvertToLatest(Json& json) const = 0;
};

class SaveConverter : public ISaveConverter {
 public:
  void AddConverter(std::unique_ptr<IncrementalSaveConverter> converter) override;
  void ConvertToLatest(Json& json) const override;

 private:
  /// In the order they run.
  std::vector<std::unique_ptr<IncrementalSaveConverter>> converters;
};

/// Empties a save that is too old to convert, header and all.
class DropOlderSavesConverter : public IncrementalSaveConverter {
 public:
  explicit DropOlderSavesConverter(int minVersionNotToDrop) : minVersionNotToDrop(minVersionNotToDrop) {}

  int GoalVersion() const override { return minVersionNotToDrop; }
  bool CanConvertFromVersion(int version) const override { return version < minVersionNotToDrop; }

 private:
  void ConvertInternal(Json& json) const override;

  int minVersionNotToDrop;
};

/// Leaves only the header of a save that a newer build wrote.
class SaveFromNewVersionConverter : public IncrementalSaveConverter {
 public:
  int GoalVersion() const override;
  bool CanConvertFromVersion(int version) const override;

 private:
  void ConvertInternal(Json& json) const override;
};

}  // namespace Corvane::Saves
