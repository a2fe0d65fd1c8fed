#pragma once

namespace Corvane::Tarnwick {

/// Takes no taps and shows no outline while its zone is shut.
class IZoneBlocked {
 public:
  virtual ~IZoneBlocked() = default;
  virtual void SetBlockedByZone(bool value) = 0;
};

/// Takes no taps while the building that it stands in is shut.
class IBuildingBlocked {
 public:
  virtual ~IBuildingBlocked() = default;
  virtual void SetBlockedByBuilding(bool value) = 0;
};

}  // namespace Corvane::Tarnwick
