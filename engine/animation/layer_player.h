#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/state_behaviour.h"
#include "engine/render/models/skeleton.h"

namespace Corvane {

/// One layer of a controller as one animator plays it. It is in exactly one state: a transition exits the old
/// one and enters the new one at once, and the cross-fade that follows is only a matter of the picture.
class LayerPlayer {
 public:
  LayerPlayer(Animator& animator, const AnimatorController::Layer& layer);

  const AnimatorController::State& Current() const { return layer.states[tracks.back().state]; }
  void CutTo(size_t state) { requested = state; }

  /// Takes at most one transition, so that every state lasts a frame.
  void Step(float seconds);
  /// Exits the current state; the next `Step` enters it again.
  void Exit();
  /// Lays this layer over `pose`.
  void WritePose(const Skeleton& skeleton, Pose& pose);

 private:
  /// A state whose clip can still be seen.
  struct Track {
    size_t state = 0;
    double clipSeconds = 0;
    float fadeSeconds = 0;
    float ageSeconds = 0;

    float Weight() const { return ageSeconds < fadeSeconds ? ageSeconds / fadeSeconds : 1; }
  };

  struct Behaviour {
    size_t state;
    std::unique_ptr<StateBehaviour> instance;
    bool isEntered = false;
  };

  void AdvanceTracks(float seconds);
  bool IsOpen(const AnimatorController::Transition& transition) const;
  void Take(const AnimatorController::Transition& transition);
  void Enter();
  bool Covers(const Skeleton& skeleton, int bone) const;

  Animator& animator;
  const AnimatorController::Layer& layer;
  std::vector<Behaviour> behaviours;
  std::vector<Track> tracks;  ///< Each fades in over those before it. The last is the current state.
  std::optional<size_t> requested;
  bool isEntered = false;
  Pose sampled;
  Pose blended;
};

}  // namespace Corvane
