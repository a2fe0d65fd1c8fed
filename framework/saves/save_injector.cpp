#include "framework/saves/save_injector.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "framework/saves/save_types.h"

namespace Corvane::Saves {

void SaveInjector::AutoRegisterSaves(const SaveTypes& types) {
  std::string report = "Register saves:\n";
  for (const auto& injector : types.All()) {
    const std::type_info& type = injector->RecordType();
    if (std::ranges::any_of(injectors, [&](const auto* known) { return known->RecordType() == type; })) {
      Log::Error("trying to add duplicate injector: {}, ignoring", FullTypeName(type));
      continue;
    }
    injectors.push_back(injector.get());
    report += fmt::format("{} save are successfully registered\n", FullTypeName(type));
  }
  Log::Info("{}", report);
}

bool SaveInjector::TryInjectSaves(const SaveComponents& saves, ISaveable& saveable,
                                  UtcTime lastSaveTime) const {
  const SaveComponentInjector& injector = InjectorFor(saveable);
  if (const ISaveComponent* save = injector.GetSaveToInject(saves)) {
    return injector.TryInject(*save, saveable, lastSaveTime);
  }
  saveable.PrepareInitial();
  return true;
}

std::shared_ptr<const ISaveComponent> SaveInjector::GetSave(const ISaveable& saveable) const {
  return InjectorFor(saveable).ExtractSave(saveable);
}

const SaveComponentInjector& SaveInjector::InjectorFor(const ISaveable& saveable) const {
  for (const SaveComponentInjector* injector : injectors) {
    if (injector->CanWorkWith(saveable)) return *injector;
  }
  throw std::logic_error(
      fmt::format("No save injector found for type {} - probably, you forget to register type",
                  ShortTypeName(typeid(saveable))));
}

}  // namespace Corvane::Saves
