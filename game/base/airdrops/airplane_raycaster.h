/*
 * Turns a hit on an airplane into a click on the service. The airplane that was hit is ignored,
 * and `Init` must come before the first hit.
 */
#pragma once

#include "game/base/airdrops/airdrop_service.h"
#include "game/base/airdrops/airplane.h"
#include "game/foundation/cameras/raycaster.h"

namespace Corvane::Tarnwick {

class AirplaneRaycaster : public ARaycaster<Airplane> {
 public:
  void Init(AirdropService& service) { airdropService = &service; }

 private:
  void ProcessHit(Airplane&) override { airdropService->OnAirplaneClick(); }

  AirdropService* airdropService = nullptr;

  FIELDS(AirplaneRaycaster, (ARaycaster), (), ());
};

}  // namespace Corvane::Tarnwick
