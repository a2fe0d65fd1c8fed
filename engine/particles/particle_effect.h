#pragma once

#include <vector>

#include "engine/particles/emitter.h"
#include "engine/render/stage.h"

namespace Corvane {

/// Emitters that play together at their object, in game time. No particle is stored or stepped: each is
/// worked out from its number and its age when a frame is drawn. So an effect costs nothing unless it is
/// seen, and never draws from the simulation's random numbers. Disabling it clears it.
class ParticleEffect : public Drawable {
 public:
  /// Starts the effect anew beside whatever is still in the air. A looping one that is emitting carries on.
  void Play();
  /// Emits no more; what is in the air lives out its life.
  void Stop();
  /// Stops, and takes away what is in the air.
  void Clear() { runs.clear(); }
  /// Whether it is emitting, or a particle may still be alive.
  bool IsPlaying() const;

  void Draw(DrawList& list) override;

 private:
  /// One `Play`.
  struct Run {
    double startSeconds;
    double stopSeconds;  ///< Infinite until it is stopped.
    uint64_t seed;
    Mat4 origin;
  };

  void OnEnable() override;
  void OnDisable() override;
  bool IsOver(const Run& run) const;

  std::vector<Emitter> emitters;
  bool loop = false;
  bool playOnEnable = false;

  std::vector<Run> runs;

  FIELDS(ParticleEffect, (Drawable), (emitters), (loop, playOnEnable));
};

}  // namespace Corvane
