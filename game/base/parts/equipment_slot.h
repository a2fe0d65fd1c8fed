#pragma once

namespace Corvane::Tarnwick {

/// The home of something that one pawn at a time may borrow. It is free, claimed by a pawn on its way, or
/// taken.
class EquipmentSlot {
 public:
  bool IsFree() const { return !claimed && !taken; }
  void Claim() { claimed = true; }
  /// Gives back a claim that was never taken.
  void Unclaim() { claimed = false; }

 protected:
  void MarkTaken() {
    claimed = false;
    taken = true;
  }
  void MarkReturned() { taken = false; }

 private:
  bool claimed = false;
  bool taken = false;
};

}  // namespace Corvane::Tarnwick
