#pragma once

#include <map>
#include <set>

#include "framework/saves/saveable.h"
#include "game/saves/id_values.h"
#include "game/saves/saved_resources.h"

namespace Corvane::Tarnwick {

/// Which look a world object shows. Saves hold these numbers.
enum class VisualsState { Initial = 0, Open = 1, Final = 2 };
ENUM_NAMES(VisualsState, Initial, Open, Final);

/// Wider than a position, so that one that is out of range costs only its own entry.
struct SerializableV3 {
  double x = 0;
  double y = 0;
  double z = 0;

  FIELDS(SerializableV3, (), (), (x, y, z));
};

struct EnvironmentSaveData : Saves::ISaveComponent {
  static constexpr std::string_view kSaveKey = "Environment";

  struct Pickable {
    std::string id;
    SerializableV3 position;

    FIELDS(Pickable, (), (), (id, position));
  };

  std::vector<std::string> openObjectsIDs;
  std::vector<Pickable> pickables;
  std::vector<IntPair> visualStates;

  FIELDS(EnvironmentSaveData, (), (), (openObjectsIDs, pickables, visualStates));
};

/// The state of the world. Flags and looks are changed in place; the pickables are copied in when a save is
/// made.
class EnvironmentSave : public Saves::SaveableComponent<EnvironmentSaveData> {
 public:
  struct Pickable {
    const Resource* resource = nullptr;
    Vec3 position{0};
  };

  void Init(const ResourcesCollection& collection) { resources = &collection; }

  /// It reads the flag once, so make it after the save has been loaded.
  IdBoolCached IsOpenIdBool(const IIdProvider& idProvider);
  /// `Initial` until it is set.
  IdEnum<VisualsState> VisualsStateIdEnum(const IIdProvider& idProvider);

  EnvironmentSaveData Serialize() const override;
  void Deserialize(const EnvironmentSaveData& data, UtcTime) override;

  std::set<std::string> openObjectsIDs;
  std::vector<Pickable> pickables;

 private:
  void ReadPickables(const std::vector<EnvironmentSaveData::Pickable>& saved);
  void ReadVisualStates(const std::vector<IntPair>& saved);

  const ResourcesCollection* resources = nullptr;
  std::map<std::string, VisualsState> visualStates;

  FIELDS(EnvironmentSave, (SaveableComponent), (), ());
};

}  // namespace Corvane::Tarnwick
