/*
 * Supplies the records, and the sections holding them, that the save tests write and load. A
 * Section starts without a record: state stays empty until Deserialize accepts one, and Serialize
 * throws before that.
 */
#pragma once

#include "framework/saves/save_types.h"

/// Two records that between them have every kind of field.
namespace Corvane::Saves::Sample {

enum class Weather { Dry, Rain };
ENUM_NAMES(Weather, Dry, Rain);

struct Crate {
  std::string id;
  float weight = 0;

  bool operator==(const Crate&) const = default;
  FIELDS(Crate, (), (), (id, weight));
};

struct Camp : ISaveComponent {
  static constexpr std::string_view kSaveKey = "Camp";

  int day = 1;
  bool isLit = false;
  Weather weather = Weather::Dry;
  std::optional<std::string> quest;
  std::vector<Crate> crates;

  // Derived from quest at writing time and absent from FIELDS, so loading hasQuest changes nothing
  // in the record.
  void WriteDerived(RecordWriter out) const { out.Put("hasQuest", quest.has_value()); }
  FIELDS(Camp, (), (), (day, isLit, weather, quest, crates));
};

struct Diary : ISaveComponent {
  static constexpr std::string_view kSaveKey = "Diary";

  int day = 1;
  double steps = 0;
  std::optional<Crate> lastCrate;

  FIELDS(Diary, (), (), (day, steps, lastCrate));
};

inline SaveTypes Types() { return SaveTypes::Of<Camp, Diary>(); }

/// Holds its record as it is, and refuses a negative day.
template <class T>
class Section : public SaveableComponent<T> {
 public:
  T Serialize() const override { return state.value(); }

  void Deserialize(const T& data, UtcTime) override {
    if (data.day < 0) throw std::runtime_error("There is no such day");
    // Comes after the check, so a refused record leaves the former state, or none, untouched.
    state = data;
  }

  void OnPostLoad(std::chrono::milliseconds timeSinceSave, UtcTime) override { timeAway = timeSinceSave; }

  // Empty means that nothing was loaded, which differs from a record of initial values.
  std::optional<T> state;
  std::optional<std::chrono::milliseconds> timeAway;
};

}  // namespace Corvane::Saves::Sample
