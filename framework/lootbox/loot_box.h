#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/assets/template.h"
#include "framework/lootbox/loot.h"

namespace Corvane {
class SignalBus;
}

namespace Corvane::LootBoxes {

class LootBox;

struct ReceiveLootBox {
  const LootBox* lootBox = nullptr;
  /// Whether the loot is claimed with a rewarded ad.
  bool forRewarded = false;
};

/// The model of a box. Each call ends with its callback.
class LootBoxView : public Component {
 public:
  virtual void Open(std::function<void()> callback) = 0;
  virtual void Hide(std::function<void()> callback) = 0;

  FIELDS(LootBoxView, (Component), (), ());
};

/// A table of loot, which keeps no state between rolls. Each asset under "LootBoxes/Types" is injected, and
/// bound as its own class.
class LootBox : public Asset {
 public:
  void Init(SignalBus& bus) { signalBus = &bus; }

  Template<LootBoxView> View() const { return view; }

  void ReceiveForFree() const;
  void ReceiveForAd() const;

  /// Rolls every weightless loot, and then as many draws by weight, with replacement, as the drop count
  /// leaves.
  std::vector<LootResult> Open() const;
  static void Claim(std::span<const LootResult> results);
  void OpenAndClaim() const { Claim(Open()); }
  static void LogResults(std::span<const LootResult> results);

  void Validate() const override;

 private:
  /// The first candidate when none has any weight.
  const Loot& DrawByWeight() const;

  std::vector<Loot> loots;
  /// The least and the most results, both included.
  Vec2Int dropCount{1};
  Template<LootBoxView> view;

  SignalBus* signalBus = nullptr;

  FIELDS(LootBox, (Asset), (loots, dropCount), (view));
};

}  // namespace Corvane::LootBoxes
