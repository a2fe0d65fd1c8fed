/*
 * Button handlers that launch an airdrop plane or switch the time scale.
 */
#include "debug/testers/debug_buttons.h"

#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "game/base/airdrops/airdrop_service.h"

namespace Corvane::Tarnwick {

void AirdropDebug::OnClick() { airdropService->DEBUG_LaunchAirplane(); }

void TimeScaleToggle::Awake() {
  // The image's colour must be read before the off colour is painted over it, or it would be lost.
  onColor = image->GetColor();
  foundTimeScale = Time::Scale();
  image->SetColor(kOffColor);
}

void TimeScaleToggle::Toggle() {
  isOn = !isOn;
  image->SetColor(isOn ? onColor : kOffColor);
  Time::SetScale(isOn ? targetTimeScale : foundTimeScale);
}

}  // namespace Corvane::Tarnwick
