#include "framework/saves/saver.h"

#include <fmt/format.h>

#include "engine/core/type_name.h"
#include "framework/saves/save_injector.h"

namespace Corvane::Saves {

void Saver::Init(const ISaveableRegistry& saveableRegistry, const ISaveInjector& saveInjector) {
  registry = &saveableRegistry;
  injector = &saveInjector;
}

void Saver::LoadFromSaves(const SaveData& saveData) {
  std::vector<std::string> failures;
  const auto forEachSection = [&](const auto& step) {
    for (ISaveable* section : registry->Saveables()) {
      try {
        step(*section);
      } catch (const std::exception& exception) {
        failures.push_back(exception.what());
      }
    }
  };

  if (saveData.IsInitial()) {
    forEachSection([](ISaveable& section) { section.PrepareInitial(); });
  } else {
    const SaveModel& model = saveData.Result().value();
    forEachSection([&](ISaveable& section) { Apply(model, section); });
    const std::chrono::milliseconds timeSinceSave = Time::UtcNow() - model.TimeStamp();
    forEachSection([&](ISaveable& section) { section.OnPostLoad(timeSinceSave, Time::UtcNow()); });
  }
  if (!failures.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(failures, "\n")));
}

void Saver::Apply(const SaveModel& model, ISaveable& section) const {
  if (injector->TryInjectSaves(model.components, section, model.TimeStamp())) return;
  section.PrepareInitial();
  throw std::runtime_error("Could not insert into " + ShortTypeName(typeid(section)));
}

LocalSaveData Saver::CreateSave() const {
  SaveModel model{SerializationHeader(Time::UtcNow())};
  for (const ISaveable* section : registry->Saveables())
    model.components.push_back(injector->GetSave(*section));
  return LocalSaveData(std::move(model));
}

}  // namespace Corvane::Saves
