/*
 * Connects an animator to the engine: parameters and one player per controller layer live here,
 * while the state machine itself runs in the players. `Prepare` builds both on first use, whether
 * that is `Awake` or an earlier call that sets a parameter. After that the animator phase steps
 * the layers, and the renderer asks for the pose separately.
 */
#include "engine/animation/animator.h"

#include "engine/animation/layer_player.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace Corvane {

/// Steps the running animators in the order they woke.
class Animators {
 public:
  explicit Animators(Engine& engine) : step(engine.During(Phase::Animators, [this] { Step(); })) {}

  void Add(Animator& animator) { animators.push_back(animator); }

 private:
  void Step() {
    // Stepping runs state callbacks, which may wake further animators and grow the list. An index
    // survives that, where an iterator would not, and the newcomers are stepped in the same pass.
    for (size_t i = 0; i < animators.size(); ++i) {
      if (Animator* animator = animators[i].Get(); animator && animator->IsRunning())
        animator->Step(Time::Delta());
    }
    // Empty entries go only after the loop, so that no index shifts during it.
    std::erase(animators, Ref<Animator>());
  }

  std::vector<Ref<Animator>> animators;
  Connection step;
};

Animator::Animator() = default;

Animator::~Animator() = default;

void Animator::SetFloat(std::string_view name, float value) {
  Prepare();
  if (const std::optional<size_t> index = IndexOf(name)) parameters[*index] = value;
}

float Animator::GetFloat(std::string_view name) const {
  const std::optional<size_t> index = IndexOf(name);
  if (!index) return 0;
  // Before `Prepare` has run there are no values yet, so the controller's initial one answers.
  return parameters.empty() ? controller->Parameters()[*index].initial : parameters[*index];
}

void Animator::Play(std::string_view state) {
  Prepare();
  for (size_t layer = 0; layer < layers.size(); ++layer) {
    // The lowest layer that has the state gets the cut; a namesake in a higher layer is left
    // alone.
    if (const auto index = controller->Layers()[layer].FindState(state)) return layers[layer].CutTo(*index);
  }
  Log::Error("{}: {} has no state \"{}\"", Owner().Path(), controller->AssetPath(), state);
}

std::string_view Animator::CurrentState() const {
  return layers.empty() ? controller->Layers().front().states.front().name : layers.front().Current().name;
}

void Animator::Awake() {
  Prepare();
  if (auto* renderer = Owner().FindInChildren<ModelRenderer>(Among::All)) renderer->SetPoseSource(*this);
  Engine::Current().Get<Animators>().Add(*this);
}

void Animator::OnDisable() {
  for (LayerPlayer& layer : layers) layer.Exit();
}

void Animator::WritePose(const Skeleton& skeleton, Pose& pose) {
  for (LayerPlayer& layer : layers) layer.WritePose(skeleton, pose);
}

void Animator::Prepare() {
  // Layers double as the mark of being prepared, so values set before `Awake` are not reset by it.
  if (!layers.empty()) return;
  parameters.clear();
  for (const auto& parameter : controller->Parameters()) parameters.push_back(parameter.initial);
  for (const auto& layer : controller->Layers()) layers.emplace_back(*this, layer);
}

void Animator::Step(float seconds) {
  // This scales cross-fades as well as clips: at speed 2 a fade of 0.15 seconds takes 0.075.
  for (LayerPlayer& layer : layers) layer.Step(seconds * speed);
}

std::optional<size_t> Animator::IndexOf(std::string_view parameter) const {
  const std::optional<size_t> index = controller->FindParameter(parameter);
  if (!index)
    Log::Error("{}: {} has no parameter \"{}\"", Owner().Path(), controller->AssetPath(), parameter);
  return index;
}

}  // namespace Corvane
