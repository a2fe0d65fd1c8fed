#pragma once

#include <vector>

#include "engine/particles/particle.h"
#include "engine/render/stage.h"

namespace Corvane {

/// Emitters that play together at their object, in game time. No particle is stored or stepped: each is
/// worked out from its number and its age when a frame is drawn. So an effect costs nothing unless it is
/// seen, and never draws from the simulation's random numbers. Disabling it clears it.
///
/// The effects on its object's children are parts of it: they are played, stopped and waited for with it.
class ParticleEffect : public Drawable {
 public:
  /// Starts the effect anew beside whatever is still in the air. A looping one that is emitting carries on.
  void Play();
  /// Emits no more; what is in the air lives out its life.
  void Stop();
  /// Whether it is emitting, or a particle may still be alive.
  bool IsPlaying() const;

  void Draw(DrawList& list) override;

 private:
  /// Where the object stood when a particle was first drawn.
  struct Birthplace {
    int64_t particle = -1;
    EmitterPlace place;
  };

  /// One `Play`.
  struct Run {
    Seed seed;
    double startSeconds;
    double stopSeconds = INFINITY;  ///< Since its start.
    /// A ring for each emitter, made when it is first drawn.
    std::vector<std::vector<Birthplace>> birthplaces;
  };

  void OnEnable() override;
  void OnDisable() override;
  bool IsOver(const Run& run) const;
  void DrawEmitter(Run& run, size_t index, const EmitterPlace& here, DrawList& list) const;

  std::vector<Emitter> emitters;
  bool loop = false;
  bool playOnEnable = false;
  /// Seconds from `Play` until its own emitters start.
  float delay = 0;

  std::vector<Run> runs;

  FIELDS(ParticleEffect, (Drawable), (emitters), (loop, playOnEnable, delay));
};

}  // namespace Corvane
