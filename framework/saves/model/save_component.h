#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace Corvane::Saves {

/// Base of the record that one section keeps in the save: a plain struct with its key and its fields.
///
///     struct ComicsSaveData : Saves::ISaveComponent {
///       static constexpr std::string_view kSaveKey = "Comics";
///       std::vector<std::string> finishedComicsIDs;
///       FIELDS(ComicsSaveData, (), (), (finishedComicsIDs));
///     };
///
/// record_codec.h says what the fields may be.
struct ISaveComponent {
  virtual ~ISaveComponent() = default;

  /// The paths of the members that the record was read with and does not know, where the save was read so as
  /// to tell them. Never written; no section is given a record that has any.
  std::vector<std::string> unknownMembers;
};

template <class T>
concept SaveRecord = std::derived_from<T, ISaveComponent> && HasFields<T> && requires {
  { T::kSaveKey } -> std::convertible_to<std::string_view>;
};

/// Records never change once they are listed, which is what lets a worker task read them.
using SaveComponents = std::vector<std::shared_ptr<const ISaveComponent>>;

/// The first `T` among `records`, or null.
template <class T>
const T* FindRecord(const SaveComponents& records) {
  for (const auto& record : records) {
    if (const T* match = dynamic_cast<const T*>(record.get())) return match;
  }
  return nullptr;
}

}  // namespace Corvane::Saves
