/*
 * Plays one layer: the last track is the current state, and older tracks stay only while they show
 * through a fade. A step enters the state if needed, advances the clips, then takes a requested
 * cut or else the first open transition. Callbacks may disable the animator or request another cut
 * midway, so flags are updated before each callback runs. Posing is separate and changes no state.
 */
#include "engine/animation/layer_player.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "engine/render/models/animation_clip.h"
#include "engine/scene/object.h"

namespace Corvane {

LayerPlayer::LayerPlayer(Animator& animator, const AnimatorController::Layer& layer)
    : animator(animator), layer(layer), tracks(1) {
  Container* container = animator.Owner().NearestContainer();
  for (size_t state = 0; state < layer.states.size(); ++state) {
    for (const StateBehaviour* original : layer.states[state].behaviours) {
      std::unique_ptr<StateBehaviour> copy = original->Clone();
      if (container) container->InjectAuthored(*copy);
      behaviours.push_back({state, std::move(copy)});
    }
  }
}

void LayerPlayer::Step(float seconds) {
  Enter();
  // An enter callback may just have switched the animator off.
  if (!animator.IsRunning()) return;
  AdvanceTracks(seconds);

  // The request is cleared before `Take` runs callbacks, so a new one made there is kept for the
  // next step. It goes ahead of transitions and may restart the current state.
  if (requested) return Take({.to = *std::exchange(requested, std::nullopt), .fadeSeconds = 0});
  for (const AnimatorController::Transition& transition : Current().transitions) {
    if (IsOpen(transition)) return Take(transition);
  }
}

void LayerPlayer::AdvanceTracks(float seconds) {
  for (Track& track : tracks) {
    const AnimatorController::State& state = layer.states[track.state];
    const float factor = state.speedParameter ? animator.parameters[*state.speedParameter] : 1;
    // A negative factor holds the clip still rather than running it backwards.
    track.clipSeconds += std::max(seconds * state.speed * factor, 0.f);
    track.ageSeconds += seconds;
  }
  // Finds the newest track that hides all before it. With weights 1, 1 and 0.4 it stops at index
  // 1, and the first track is dropped.
  size_t firstSeen = tracks.size() - 1;
  while (firstSeen > 0 && tracks[firstSeen].Weight() < 1) --firstSeen;
  tracks.erase(tracks.begin(), tracks.begin() + firstSeen);
}

bool LayerPlayer::IsOpen(const AnimatorController::Transition& transition) const {
  const AnimationClip* clip = Current().clip;
  // An exit time of 0.9 on a clip of 2 seconds opens at 1.8. Without a clip the exit time is
  // ignored.
  if (clip && tracks.back().clipSeconds < transition.exitTime * clip->LengthSeconds()) return false;
  return std::ranges::all_of(transition.conditions, [&](const AnimatorController::Condition& condition) {
    return (animator.parameters[condition.parameter] != 0) == condition.wanted;
  });
}

void LayerPlayer::Take(const AnimatorController::Transition& transition) {
  // Before the callbacks, which may set the same trigger again.
  for (const AnimatorController::Condition& condition : transition.conditions) {
    if (animator.controller->Parameters()[condition.parameter].isTrigger)
      animator.parameters[condition.parameter] = 0;
  }
  // The old state is exited while it is still current; the new track must be in place before
  // `Enter` looks at the last one.
  Exit();
  tracks.push_back({.state = transition.to, .fadeSeconds = transition.fadeSeconds});
  Enter();
}

void LayerPlayer::Enter() {
  // If the animator is not running, the flag stays false and a later step does the entering.
  if (!animator.IsRunning() || std::exchange(isEntered, true)) return;
  for (Behaviour& behaviour : behaviours) {
    // An earlier behaviour may have switched the animator off, and so exited the state.
    if (!isEntered || behaviour.state != tracks.back().state) continue;
    // Set before the callback, so that if it disables the animator, `Exit` still reaches this
    // behaviour.
    behaviour.isEntered = true;
    Log::Guard([&] { behaviour.instance->OnStateEnter(animator); });
  }
}

void LayerPlayer::Exit() {
  isEntered = false;
  for (Behaviour& behaviour : behaviours) {
    if (std::exchange(behaviour.isEntered, false))
      Log::Guard([&] { behaviour.instance->OnStateExit(animator); });
  }
}

void LayerPlayer::WritePose(const Skeleton& skeleton, Pose& pose) {
  blended = pose;
  for (const Track& track : tracks) {
    const AnimationClip* clip = layer.states[track.state].clip;
    if (clip) clip->Sample(static_cast<float>(track.clipSeconds), skeleton, sampled);
    // A state without a clip fades back to the incoming pose, so `pose` must stay unchanged until
    // the loop below.
    blended.BlendTowards(clip ? sampled : pose, track.Weight());
  }
  for (size_t bone = 0; bone < pose.bones.size(); ++bone) {
    if (Covers(skeleton, static_cast<int>(bone))) pose.bones[bone] = blended.bones[bone];
  }
}

bool LayerPlayer::Covers(const Skeleton& skeleton, int bone) const {
  if (layer.bones.empty()) return true;
  // Climbs to the root, so naming a bone covers everything beneath it.
  for (; bone >= 0; bone = skeleton.Bones()[bone].parent) {
    if (std::ranges::count(layer.bones, skeleton.Bones()[bone].name) > 0) return true;
  }
  return false;
}

}  // namespace Corvane
