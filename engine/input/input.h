#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/engine.h"

namespace Corvane {

enum class TouchPhase { Down, Move, Up, Cancel };

struct Touch {
  /// The mouse with its left button held is a finger like any other.
  static constexpr int64_t kMouseFinger = -1;

  int64_t finger = 0;
  TouchPhase phase = TouchPhase::Down;
  Vec2 position;  ///< Screen pixels, y up.
};

struct WheelTurn {
  Vec2 position;
  float notches = 0;  ///< Positive away from the user: scrolls up, zooms in.
};

struct KeyPress {
  std::string key;  ///< As printed on it: "A", "1", "F1", "Space", "Escape".
};

/// What lies over the world and has first claim on touches: the interface.
class ITouchOverlay {
 public:
  virtual ~ITouchOverlay() = default;

  virtual bool Covers(Vec2 position) = 0;
  /// Gets the whole of every touch that began where it covers.
  virtual void OnTouch(const Touch& touch) = 0;
  virtual void OnWheel(const WheelTurn& turn) = 0;
};

/// Queues what the player does and delivers it, in order, in the input phase of the next frame.
///
/// A touch belongs for its whole life to the side on which it began, the overlay or the world, and each side
/// sees a `Down`, any `Move`s, then exactly one `Up` or `Cancel`. Over the world the wheel plays a pinch of
/// two fingers, which ends in `Cancel` so that it is never taken for a tap.
class Input {
 public:
  explicit Input(Engine& engine);

  static Input& Current() { return Engine::Current().Get<Input>(); }

  /// A `Move` of a finger that is not down only moves the pointer.
  void Feed(const Touch& touch) { queue.emplace_back(touch); }
  void Feed(const WheelTurn& turn) { queue.emplace_back(turn); }
  void Feed(KeyPress press) { queue.emplace_back(std::move(press)); }
  /// Ends every touch under way, as when the app loses focus.
  void CancelTouches() { queue.emplace_back(CancelAll{}); }

  /// Where a finger or the mouse last was.
  Vec2 PointerPosition() const { return pointerPosition; }
  bool IsOverUI(Vec2 position) const { return overlay && overlay->Covers(position); }
  /// Whether the key went down in this frame.
  bool WasPressed(std::string_view key) const;

  void SetOverlay(ITouchOverlay* value) { overlay = value; }

  /// The touches that did not begin on the interface.
  Event<const Touch&> WorldTouchEvent;
  Event<const KeyPress&> KeyPressEvent;

 private:
  struct CancelAll {};
  using Action = std::variant<Touch, WheelTurn, KeyPress, CancelAll>;

  struct Finger {
    int64_t id;
    Vec2 position;
    bool isOnOverlay;
  };

  /// One finger rests at `center`; the other glides to `wantedSpan` pixels from it.
  struct WheelPinch {
    Vec2 center;
    float span;
    float wantedSpan;
  };

  void Deliver();
  void Handle(const Touch& touch);
  void Handle(const WheelTurn& turn);
  void Handle(const KeyPress& press);
  void Handle(CancelAll);
  void Send(const Touch& touch, bool toOverlay);
  void GlideWheelPinch();
  void EndWheelPinch();

  std::vector<Action> queue;
  std::vector<Action> delivering;
  std::vector<Finger> fingers;
  std::vector<std::string> pressedKeys;
  std::optional<WheelPinch> wheelPinch;
  Vec2 pointerPosition;
  ITouchOverlay* overlay = nullptr;
  Connection step;
};

}  // namespace Corvane
