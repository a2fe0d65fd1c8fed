#pragma once

#include "engine/scene/component.h"
#include "game/world/outlines/outliner_info.h"

namespace Corvane {
class Outline;
}

namespace Corvane::Tarnwick {

class OutlineSettings;

/// Keeps the `Outline` at or under its object in the colour that the `IOutlinerInfo` beside it asks for.
class Outliner : public Component {
 public:
  void Init(const OutlineSettings& outlineSettings) { settings = &outlineSettings; }

  /// What it has the outline show. None until its first update.
  OutlineColor Shown() const { return state; }

 private:
  void Awake() override;
  void Update() override;
  void UpdateState(OutlineColor newState);
  void UpdateBlink();

  const OutlineSettings* settings = nullptr;
  Ref<Outline> outline;
  Ref<IOutlinerInfo> info;
  OutlineColor state = OutlineColor::None;

  FIELDS(Outliner, (Component), (), ());
};

}  // namespace Corvane::Tarnwick
