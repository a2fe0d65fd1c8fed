#pragma once

#include <string_view>

#include "engine/core/rng.h"
#include "engine/input/input.h"

namespace Corvane {

class Driver;
class Object;

/// A small child with the phone, on a bad day for the phone: it taps, mashes, flings and pinches at random,
/// buys and watches whatever comes up, while the app loses focus, stalls and turns, and the ads fail.
class Fumbler {
 public:
  Fumbler(Driver& driver, uint64_t seed) : driver(driver), rng(seed) {}

  /// For `seconds` of the real clock. It leaves the app focused and no finger down, but windows may be open.
  /// Returns the number of moves.
  int Play(double seconds);

 private:
  void TapAnywhere();
  void TapButton();
  void MashButtons();
  void TapThing();
  void ChaseOffer();
  void WatchAd();
  void Drag();
  void Pinch();
  void TurnWheel();
  /// One event of one of several fingers, which may then stay down through other moves.
  void StrayFinger();
  void Wait();
  void Stall();
  void ChangeFocus();
  void Suspend();
  void ChangeAds();
  void Resize();

  void Chase(const Object& thing);
  void PanTo(Vec3 point);
  void TapIfShown(std::string_view button);
  Vec2 Anywhere();
  Vec2 AnyButton();
  bool Fancies(float chance) { return rng.Value() < chance; }
  void Feed(int64_t finger, TouchPhase phase, Vec2 position);

  Driver& driver;
  Rng rng;
};

}  // namespace Corvane
