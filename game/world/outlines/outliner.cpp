/*
 * Polls the wanted outline state each frame, touches the outline when that state changes, and
 * animates its alpha while it blinks.
 */
#include "game/world/outlines/outliner.h"

#include "engine/render/outline.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "game/world/outlines/outline_settings.h"

namespace Corvane::Tarnwick {

void Outliner::Awake() {
  info = Owner().Get<IOutlinerInfo>();
  outline = Owner().FindInChildren<Outline>(Among::All);
  outline->SetEnabled(false);
}

void Outliner::Update() {
  UpdateState(info->GetColor());
  UpdateBlink();
}

void Outliner::UpdateState(OutlineColor newState) {
  if (std::exchange(state, newState) == newState) return;
  // Assigns the whole colour, alpha included, so a state that follows blinking does not keep the
  // last faded alpha.
  outline->color = settings->ToColor(state);
  outline->SetEnabled(state != OutlineColor::None);
}

void Outliner::UpdateBlink() {
  if (state == OutlineColor::YellowBlinking) outline->color.a = settings->BlinkAlpha(Time::Now());
}

}  // namespace Corvane::Tarnwick
