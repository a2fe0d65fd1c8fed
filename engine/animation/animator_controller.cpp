/*
 * Reads a controller from its data and turns every name into an index, failing at the node that is
 * wrong. The order matters: parameters come first, then each layer reads all its states before its
 * transitions, since each step looks up names from the one before. Transitions end up stored in
 * the states they leave from, in the order written, which is also their priority when playing.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "engine/animation/state_behaviour.h"
#include "engine/assets/data_codec.h"
#include "engine/render/models/animation_clip.h"

namespace Corvane {
namespace {

// The root node doubles as the base layer, hence its own states and transitions. "bones" is
// accepted only in the further layers, so the base layer covers the whole skeleton.
constexpr std::string_view kControllerKeys[] = {"parameters", "states", "transitions", "layers"};
constexpr std::string_view kLayerKeys[] = {"bones", "states", "transitions"};
constexpr std::string_view kStateKeys[] = {"name", "clip", "speed", "speedParameter", "locked", "behaviours"};
constexpr std::string_view kTransitionKeys[] = {"from", "to", "when", "exitTime", "fade"};

/// A list may be left out, and a list of one may be written as its item.
std::vector<DataNode> ItemsOf(const DataNode& node) {
  if (!node.IsGiven()) return {};
  return node.IsList() ? node.Items() : std::vector{node};
}

template <class T>
std::optional<size_t> IndexByName(const std::vector<T>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &T::name);
  if (found == items.end()) return std::nullopt;
  return found - items.begin();
}

size_t StateNamed(const DataNode& node, const AnimatorController::Layer& layer) {
  const std::optional<size_t> state = layer.FindState(node.AsText());
  // The line below relies on `Fail` not returning, as the optional is empty here.
  if (!state) node.Fail("there is no state " + node.AsText());
  return *state;
}

}  // namespace

std::optional<size_t> AnimatorController::Layer::FindState(std::string_view name) const {
  return IndexByName(states, name);
}

std::optional<size_t> AnimatorController::FindParameter(std::string_view name) const {
  return IndexByName(parameters, name);
}

void AnimatorController::ReadData(const DataNode& node) {
  node.AllowOnly(kControllerKeys);
  // Before any layer, because speed parameters and conditions are looked up in this list.
  if (node.Member("parameters").IsGiven()) ReadParameters(node.Member("parameters"));
  layers.push_back(ReadLayer(node));
  for (const DataNode& layer : ItemsOf(node.Member("layers"))) {
    layer.AllowOnly(kLayerKeys);
    layers.push_back(ReadLayer(layer));
  }
}

void AnimatorController::ReadParameters(const DataNode& node) {
  for (const std::string_view name : node.MemberNames()) {
    const DataNode value = node.Member(name);
    Parameter& parameter = parameters.emplace_back(Parameter{.name = std::string(name)});
    if (value.IsText()) {
      // "trigger" is the only text allowed; such a parameter starts at 0, so unset.
      if (value.AsText() != "trigger") value.Fail("must be true, false, a number or \"trigger\"");
      parameter.isTrigger = true;
    } else {
      // True becomes 1 and false 0; numbers are kept as they are.
      parameter.initial = value.IsNumber() ? value.AsFloat() : static_cast<float>(value.AsBool());
    }
  }
}

AnimatorController::Layer AnimatorController::ReadLayer(const DataNode& node) const {
  Layer layer;
  ReadIfGiven(node.Member("bones"), layer.bones);
  for (const DataNode& item : ItemsOf(node.Member("states"))) {
    State state = ReadState(item);
    // Lookup by name stops at the first match, so a second state of that name could never be
    // reached.
    if (layer.FindState(state.name)) item.FailAt("name", "is repeated");
    layer.states.push_back(std::move(state));
  }
  if (layer.states.empty()) node.FailAt("states", "needs at least one");
  // Only now are all indices final, and a transition may name any state of the layer, wherever it
  // is listed.
  for (const DataNode& item : ItemsOf(node.Member("transitions"))) ReadTransition(item, layer);
  return layer;
}

AnimatorController::State AnimatorController::ReadState(const DataNode& node) const {
  node.AllowOnly(kStateKeys);
  State state{.name = node.Member("name").AsText()};
  ReadIfGiven(node.Member("clip"), state.clip);
  ReadIfGiven(node.Member("speed"), state.speed);
  ReadIfGiven(node.Member("locked"), state.isLocked);
  ReadIfGiven(node.Member("behaviours"), state.behaviours);
  if (const DataNode parameter = node.Member("speedParameter"); parameter.IsGiven()) {
    state.speedParameter = ParameterNamed(parameter.AsText(), parameter);
  }
  // Checks the fixed speed only; a speed parameter multiplies it later and may still bring it to
  // 0.
  if (state.speed <= 0) node.FailAt("speed", "must be above 0");
  return state;
}

void AnimatorController::ReadTransition(const DataNode& node, Layer& layer) const {
  node.AllowOnly(kTransitionKeys);
  Transition transition{.to = StateNamed(node.Member("to"), layer)};
  ReadIfGiven(node.Member("exitTime"), transition.exitTime);
  ReadIfGiven(node.Member("fade"), transition.fadeSeconds);
  for (const DataNode& condition : ItemsOf(node.Member("when"))) {
    // The bool serves as the offset too: "!armed" skips one character and wants `armed` to be off,
    // while "armed" skips none and wants it on.
    const bool isNegated = condition.AsText().starts_with('!');
    transition.conditions.push_back(
        {ParameterNamed(condition.AsText().substr(isNegated), condition), !isNegated});
  }
  // With neither, the transition would be open from the first step.
  if (transition.conditions.empty() && transition.exitTime <= 0) node.Fail("needs \"when\" or \"exitTime\"");

  const DataNode from = node.Member("from");
  // Naming a state here applies even if it is locked or is the target itself, which lets a state
  // restart.
  for (const DataNode& name : ItemsOf(from))
    layer.states[StateNamed(name, layer)].transitions.push_back(transition);
  // Without "from" it leaves any state. Given idle, run and hit, a transition to hit is added to
  // idle and run but not to hit, which would otherwise keep restarting itself while the condition
  // holds.
  if (from.IsGiven()) return;
  for (size_t i = 0; i < layer.states.size(); ++i) {
    if (i != transition.to && !layer.states[i].isLocked) layer.states[i].transitions.push_back(transition);
  }
}

size_t AnimatorController::ParameterNamed(std::string_view name, const DataNode& node) const {
  const std::optional<size_t> parameter = FindParameter(name);
  if (!parameter) node.Fail("there is no parameter " + std::string(name));
  return *parameter;
}

}  // namespace Corvane
