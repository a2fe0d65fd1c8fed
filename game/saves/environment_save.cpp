/*
 * Turns the state of the world into a save record and back, and hands out accessors that read and
 * change one object's flag or look by its identifier. The accessors capture this section, so it
 * must outlive them and stay at its address. Loading replaces all three collections and looks
 * pickables up in the collection given to Init, which therefore has to come first. An unusable
 * position or look number costs one entry, whereas a look listed twice makes the load throw.
 */
#include "game/saves/environment_save.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace Corvane::Tarnwick {
namespace {

// Converting a double beyond the range of float is undefined, so this is tested before the
// conversion. 1e38 passes and 1e39 does not; infinity and NaN fail as well, because a comparison
// with NaN is false.
bool FitsFloat(double value) { return std::abs(value) <= std::numeric_limits<float>::max(); }

}  // namespace

IdBoolCached EnvironmentSave::IsOpenIdBool(const IIdProvider& idProvider) {
  return IdBoolCached(IdBool(
      idProvider, [this](const std::string& id) { return openObjectsIDs.contains(id); },
      [this](const std::string& id) { openObjectsIDs.insert(id); },
      [this](const std::string& id) { openObjectsIDs.erase(id); }));
}

IdEnum<VisualsState> EnvironmentSave::VisualsStateIdEnum(const IIdProvider& idProvider) {
  const auto get = [this](const std::string& id) {
    const auto found = visualStates.find(id);
    return found == visualStates.end() ? VisualsState::Initial : found->second;
  };
  return {idProvider, get, [this](const std::string& id, VisualsState state) { visualStates[id] = state; }};
}

EnvironmentSaveData EnvironmentSave::Serialize() const {
  EnvironmentSaveData data;
  data.openObjectsIDs.assign(openObjectsIDs.begin(), openObjectsIDs.end());
  // Each pickable must have its resource set, since the identifier is read without a null test.
  for (const auto& [resource, at] : pickables) data.pickables.push_back({resource->ID(), {at.x, at.y, at.z}});
  for (const auto& [id, state] : visualStates) data.visualStates.push_back({id, static_cast<int>(state)});
  return data;
}

void EnvironmentSave::Deserialize(const EnvironmentSaveData& data, UtcTime) {
  // Going through a set merges repeated identifiers, so a duplicate here is no error.
  openObjectsIDs = std::set(data.openObjectsIDs.begin(), data.openObjectsIDs.end());
  ReadPickables(data.pickables);
  ReadVisualStates(data.visualStates);
}

void EnvironmentSave::ReadPickables(const std::vector<EnvironmentSaveData::Pickable>& saved) {
  pickables.clear();
  for (const auto& [id, at] : saved) {
    if (!FitsFloat(at.x) || !FitsFloat(at.y) || !FitsFloat(at.z)) {
      Log::Error("Saved position of {} is not finite, entry is skipped", id);
    } else if (const Resource* resource = MatchResource(*resources, id)) {
      pickables.push_back({resource, Vec3(at.x, at.y, at.z)});
    }
  }
}

void EnvironmentSave::ReadVisualStates(const std::vector<IntPair>& saved) {
  visualStates.clear();
  for (const auto& [id, number] : saved) {
    // The enum is stored as an int, so the cast is valid for whatever number was saved and the
    // range can be tested afterwards: 3 lies above Final and -1 below Initial, and both are
    // skipped.
    const auto state = static_cast<VisualsState>(number);
    if (state < VisualsState::Initial || state > VisualsState::Final) {
      Log::Error("Saved visual state {} of {} is unknown, entry is skipped", number, id);
    } else if (!visualStates.emplace(id, state).second) {
      throw std::invalid_argument("The visual state of " + id + " is listed twice");
    }
  }
}

}  // namespace Corvane::Tarnwick
