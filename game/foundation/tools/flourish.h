#pragma once

#include "engine/scene/object.h"

namespace Corvane {
class ParticleEffect;
}

namespace Corvane::Tarnwick {

/// Marks the moment at which something comes into the world or leaves it. It is only for the eye: nothing
/// waits for it.
class Flourish : public Component {
 public:
  void Play() const;
  /// Also has `newcomer` spring up to the size that it has now.
  void Present(Object& newcomer) const;

 private:
  Ref<ParticleEffect> effect;
  Vec3 startScale{0.2f};  ///< As a share of the full size.
  float seconds = 0.5f;

  FIELDS(Flourish, (Component), (effect), (startScale, seconds));
};

}  // namespace Corvane::Tarnwick
