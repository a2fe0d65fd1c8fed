#pragma once

#include "engine/scene/component.h"
#include "game/foundation/identifiers/unique_id.h"
#include "game/saves/id_values.h"

namespace Corvane {
class SignalBus;
}

namespace Corvane::Tarnwick {

class AnalyticsEvents;
class EnvironmentSave;
class IZoneBlocked;

/// A district of the city. Until it opens, nothing under it, active or not, is outlined or takes taps.
class Zone : public Component {
 public:
  /// Without a `ZoneInstaller` to hand it `installed`, the zone finds what it blocks by itself.
  void Init(EnvironmentSave& save, AnalyticsEvents& analyticsEvents, SignalBus& bus,
            std::vector<IZoneBlocked*> installed);

  const UniqueID& ID() const { return id; }
  bool IsOpen() const { return isOpen.Value(); }

  /// Every call announces the zone, unless it was open from the start.
  void Unblock();
  void RefreshChildren();

 private:
  UniqueID id;
  std::string eventName;
  bool unlockedOnStart = false;

  AnalyticsEvents* analytics = nullptr;
  SignalBus* signalBus = nullptr;
  IdBoolCached isOpen;
  std::vector<Ref<IZoneBlocked>> blockees;

  FIELDS(Zone, (Component), (), (id, eventName, unlockedOnStart));
};

/// Makes the pile or the zone obstacle beside it the way into a zone.
class ZoneBlocker : public Component {
 public:
  const Ref<Zone>& Target() const { return target; }
  void Unblock() { target->Unblock(); }

 private:
  Ref<Zone> target;

  FIELDS(ZoneBlocker, (Component), (target), ());
};

}  // namespace Corvane::Tarnwick
