#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/input/input.h"

namespace Corvane {

class Button;
class ScrollView;

/// Turns touches on the interface into clicks and scrolling. It follows one finger at a time and swallows the
/// rest, so two buttons are never pressed together.
class TouchRouter : public ITouchOverlay {
 public:
  TouchRouter() { Input::Current().SetOverlay(this); }
  ~TouchRouter() override { Input::Current().SetOverlay(nullptr); }

  bool Covers(Vec2 position) override;
  void OnTouch(const Touch& touch) override;
  void OnWheel(const WheelTurn& turn) override;

 private:
  struct Press {
    int64_t finger;
    Vec2 position;  ///< Where it began, and once it drags, where it last was.
    float slopPixels;
    Ref<Button> button;
    Ref<ScrollView> list;
    bool isDragging = false;
  };

  void Begin(const Touch& touch);
  void Move(Vec2 position);
  void StartDrag(Vec2 direction);
  void End(const Touch& touch);
  bool IsOverPressedButton(Vec2 position) const;

  std::optional<Press> press;
};

}  // namespace Corvane
