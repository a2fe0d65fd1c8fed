#pragma once

#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/models/forms.h"
#include "engine/render/models/palette.h"
#include "engine/render/models/seed.h"

namespace Corvane {

class Model;

/// How a shape's faces are coloured and how they behave. A group hands its paint down to its members.
struct Paint {
  std::vector<Tone> colors{Tone{}};  ///< Each copy picks one.
  std::optional<Tone> top;
  std::optional<Tone> belly;
  std::optional<Tone> ends;
  std::optional<Tone> fade;
  std::string bone;  ///< Empty: whichever bone the model itself hangs on.
  float shade = 0.025f;
  float glow = 0;
  float grain = 0;
  float sway = 0;
  float ripple = 0;
  bool castsShadow = true;
};

/// One node of a model's description: a form, a group or another model, placed once or many times.
struct Shape {
  /// What changes from a ring of a loft or lathe onwards.
  struct RingPaint {
    std::optional<Tone> color;
    std::string bone;
  };

  struct Solid {
    Form form;
    Mat4 stance{1};  ///< From the form's own space to the shape's.
    float jitter = 0;
    std::vector<RingPaint> rings;
  };

  struct Use {
    const Model* model = nullptr;
    ToneList colors;
  };

  using Group = std::vector<Shape>;

  /// A placement in the parent's space. A mirrored one swaps left and right bones.
  struct Copy {
    Mat4 matrix{1};
    int variation = 0;  ///< Mirror images share theirs, and so look alike.
    bool swapsSides = false;
  };

  std::variant<Group, Solid, Use> content;
  std::vector<Copy> copies;
  Paint paint;
  Seed seed;
};

/// What a model's shapes name. Only when everything has been read can it all be looked up.
struct ShapeReferences {
  std::set<std::string, std::less<>> colors;
  std::set<std::string, std::less<>> bones;
  std::vector<Shape::Use> uses;
};

}  // namespace Corvane
