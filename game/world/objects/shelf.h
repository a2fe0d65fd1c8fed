#pragma once

#include "game/world/objects/container.h"

namespace Corvane::Tarnwick {

/// Open from the start, and only outlined.
class Shelf : public AContainer, public IBuildingBlocked {
 public:
  OutlineColor GetColor() const override;
  void SetBlockedByBuilding(bool value) override { isBlockedByBuilding = value; }

 private:
  WorkReceiver lootWork;

  bool isBlockedByBuilding = false;

  FIELDS(Shelf, (AContainer), (), (lootWork));
};

}  // namespace Corvane::Tarnwick
