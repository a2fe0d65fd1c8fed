#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace Corvane {

/// Lights the world while it runs; of several, the one enabled last. Without any, the default `Light` does.
class Lighting : public Component {
 public:
  Light GetLight() const { return {sunAngles, sun, sky, ground, background.WithAlpha(1)}; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Validate() const override;

  Vec2 sunAngles = Light{}.sunAngles;
  Color sun = Light{}.sun;
  Color sky = Light{}.sky;
  Color ground = Light{}.ground;
  Color background = Light{}.background;

  FIELDS(Lighting, (Component), (), (sunAngles, sun, sky, ground, background));
};

}  // namespace Corvane
