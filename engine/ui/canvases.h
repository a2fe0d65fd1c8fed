#pragma once

#include <functional>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/ui/touch/touch_router.h"

namespace Corvane {

class Canvas;
class Object;
class RectTransform;

/// An object on show, with what it inherits from those above it.
struct ShownObject {
  Object* object = nullptr;
  const Canvas* canvas = nullptr;
  Rect clip;  ///< Screen pixels; `max` is never below `min`.
  float alpha = 1;
  bool interactable = true;
  bool blocksTouches = true;
  Button* button = nullptr;    ///< The nearest at or above it.
  ScrollView* list = nullptr;  ///< Likewise.
};

/// The running canvases. Only what has changed is laid out again, so an idle interface costs nothing.
class Canvases {
 public:
  explicit Canvases(Engine& engine);

  static Canvases& Current() { return Engine::Current().Get<Canvases>(); }

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);

  void QueueLayout(RectTransform& rect);
  void LayOut();

  /// In drawing order, every active object that is not faded out. The visitor changes nothing.
  void VisitShown(const std::function<void(const ShownObject&)>& visit);

 private:
  Engine& engine;
  std::vector<Canvas*> canvases;  ///< By sort order, then by age.
  std::vector<Ref<RectTransform>> staleRects;
  Vec2 laidOutScreenSize;
  TouchRouter router;
  Connections steps;
};

}  // namespace Corvane
