#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace Corvane {

class AnimationClip;
class DataNode;
class StateBehaviour;

/// The state machines of an `Animator`; see docs/motion.md. Every name in it is checked when it loads, and
/// from then on is an index.
class AnimatorController : public Asset {
 public:
  /// Bools and triggers are kept as 0 or 1.
  struct Parameter {
    std::string name;
    float initial = 0;
    bool isTrigger = false;
  };

  struct Condition {
    size_t parameter;
    bool wanted;
  };

  struct Transition {
    size_t to = 0;
    std::vector<Condition> conditions;
    float exitTime = 0;  ///< The share of the clip that must have played.
    float fadeSeconds = 0.15f;
  };

  struct State {
    std::string name;
    const AnimationClip* clip = nullptr;
    float speed = 1;
    std::optional<size_t> speedParameter;
    bool isLocked = false;  ///< Transitions from any state do not apply to it.
    std::vector<const StateBehaviour*> behaviours;
    std::vector<Transition> transitions;  ///< The first that is open is taken.
  };

  /// One machine, which begins in its first state.
  struct Layer {
    std::vector<State> states;
    std::vector<std::string> bones;  ///< With those below them. Empty: all.

    std::optional<size_t> FindState(std::string_view name) const;
  };

  void ReadData(const DataNode& node);

  const std::vector<Parameter>& Parameters() const { return parameters; }
  std::optional<size_t> FindParameter(std::string_view name) const;
  /// The base layer first.
  const std::vector<Layer>& Layers() const { return layers; }

 private:
  void ReadParameters(const DataNode& node);
  Layer ReadLayer(const DataNode& node) const;
  State ReadState(const DataNode& node) const;
  void ReadTransition(const DataNode& node, Layer& layer) const;
  size_t ParameterNamed(std::string_view name, const DataNode& node) const;

  std::vector<Parameter> parameters;
  std::vector<Layer> layers;

  FIELDS(AnimatorController, (Asset), (), ());
};

}  // namespace Corvane
