#pragma once

#include <string_view>
#include <vector>

#include "engine/core/rng.h"
#include "engine/render/model_renderer.h"

namespace Corvane {

class AnimatorController;
class LayerPlayer;

/// Runs an `AnimatorController` and poses the `ModelRenderer` on its object, or else the first one below it.
/// Only the state machine runs every frame; clips are sampled when the model is about to be drawn.
///
/// Routines wait on states, so nothing is dropped: a trigger stays set until a transition takes it, and a
/// state that was entered is always exited, also when the animator stops running. When it runs again it
/// re-enters that state where it left off. An unknown name is logged as an error.
class Animator : public Component, public PoseSource {
 public:
  Animator();
  ~Animator() override;

  static constexpr int StringToHash(std::string_view text) { return static_cast<int>(StableHash(text)); }

  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetFloat(std::string_view name, float value);
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  float GetFloat(std::string_view name) const;

  /// Cuts to the start of that state in the next animator phase.
  void Play(std::string_view state);
  /// Of the base layer.
  std::string_view CurrentState() const;

  /// Multiplies the speed of every state.
  float speed = 1;

 private:
  friend class Animators;
  friend class LayerPlayer;

  void Awake() override;
  void OnDisable() override;
  void WritePose(const Skeleton& skeleton, Pose& pose) override;

  /// Parameters may be set before the animator has ever been active.
  void Prepare();
  void Step(float seconds);
  std::optional<size_t> IndexOf(std::string_view parameter) const;

  const AnimatorController* controller = nullptr;

  std::vector<float> parameters;
  std::vector<LayerPlayer> layers;

  FIELDS(Animator, (Component), (controller), (speed));
};

}  // namespace Corvane
