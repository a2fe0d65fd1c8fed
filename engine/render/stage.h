#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace Corvane {

class BoneFollower;
class Engine;
class Lighting;

/// A component that shows something in the world for as long as it runs. One that overrides `OnEnable` or
/// `OnDisable` calls these as well.
class Drawable : public Component {
 public:
  /// Called only when a frame is drawn, so nothing that the simulation reads may change here.
  virtual void Draw(DrawList& list) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Stage;

  size_t stageIndex = 0;

  FIELDS(Drawable, (Component), (), ());
};

/// The engine's list of what can be seen. It needs no GL, and costs nothing until a frame is drawn.
class Stage {
 public:
  explicit Stage(Engine& engine) : engine(engine) {}

  /// What `view` shows at this moment. The list is good until the next frame or the next call.
  const DrawList& Collect(const RenderView& view);
  /// The same for the main camera. Without one there is only the background.
  const DrawList& Collect();

 private:
  friend class BoneFollower;
  friend class Drawable;
  friend class Lighting;

  void Begin(const RenderView& view);
  void Add(Drawable& drawable);
  void Remove(Drawable& drawable);

  Engine& engine;
  std::vector<Drawable*> drawables;
  std::vector<BoneFollower*> followers;
  std::vector<const Lighting*> lightings;
  DrawList list;
};

}  // namespace Corvane
