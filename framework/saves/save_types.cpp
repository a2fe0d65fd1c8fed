#include "framework/saves/save_types.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace Corvane::Saves {

bool SaveComponentInjector::TryDeserialize(const std::function<void()>& deserialize) {
  try {
    deserialize();
    return true;
  } catch (const std::exception& exception) {
    Log::Error("Error during deserializing: {}", exception.what());
    return false;
  }
}

// A member that the record does not know may hold what a build of the same version meant the section to
// keep, so the record is refused rather than taken without it.
void SaveComponentInjector::RefuseUnknownMembers(const ISaveComponent& record) const {
  const std::vector<std::string>& paths = record.unknownMembers;
  if (paths.empty()) return;
  throw std::runtime_error(fmt::format("{} {} of {}", fmt::join(paths, ", "),
                                       paths.size() == 1 ? "is no member" : "are no members", Key()));
}

void SaveComponentInjector::ThrowWrongSaveable(const ISaveable& saveable) const {
  throw std::logic_error(
      fmt::format("{} is not ISaveable<{}>", ShortTypeName(typeid(saveable)), ShortTypeName(RecordType())));
}

const SaveComponentInjector* SaveTypes::Find(std::string_view key) const {
  const auto last =
      std::find_if(all.rbegin(), all.rend(), [&](const auto& type) { return type->Key() == key; });
  return last == all.rend() ? nullptr : last->get();
}

const SaveComponentInjector* SaveTypes::Find(const ISaveComponent& record) const {
  for (const auto& type : all) {
    if (type->RecordType() == typeid(record) && Find(type->Key()) == type.get()) return type.get();
  }
  return nullptr;
}

}  // namespace Corvane::Saves
