/*
 * Rolls a box's loot and hands it out. `Open` first takes every weightless loot and then fills up
 * to the rolled number with `DrawByWeight`; `Claim` applies the results. Rolling grants nothing by
 * itself, and the `Receive` methods only fire a signal that names the box. `Validate` holds the
 * field rules that the drawing relies on.
 */
#include "framework/lootbox/loot_box.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/inject/signal_bus.h"
#include "engine/scene/engine.h"

namespace Corvane::LootBoxes {

void LootBox::ReceiveForFree() const { signalBus->Fire(ReceiveLootBox{this, /*forRewarded=*/false}); }

void LootBox::ReceiveForAd() const { signalBus->Fire(ReceiveLootBox{this, /*forRewarded=*/true}); }

std::vector<LootResult> LootBox::Open() const {
  const int resultCount = Random().Range(dropCount.x, dropCount.y + 1);
  std::vector<LootResult> results;
  for (const Loot& loot : loots) {
    if (loot.weightless) results.push_back(loot.Calculate());
  }
  while (std::ssize(results) < resultCount) results.push_back(DrawByWeight().Calculate());
  return results;
}

const Loot& LootBox::DrawByWeight() const {
  int total = 0;
  for (const Loot& loot : loots) total += loot.weightless ? 0 : loot.weight;

  // Starting from 1 keeps a loot of weight 0 from being drawn ahead of a weighted one. With
  // weights 3 and 1, rolls 1 to 3 give the first and 4 the second.
  int left = Random().Range(0, total) + 1;
  for (const Loot& loot : loots) {
    if (loot.weightless) continue;
    left -= loot.weight;
    if (left <= 0) return loot;
  }
  // Reached when the total is 0, as `left` then never falls below 1. There must be a loot that is
  // not weightless.
  return *std::ranges::find(loots, false, &Loot::weightless);
}

void LootBox::Claim(std::span<const LootResult> results) {
  for (const LootResult& result : results) result.Apply();
}

void LootBox::LogResults(std::span<const LootResult> results) {
  for (const LootResult& result : results) Log::Info("{} {}", result.count, result.lootType->AssetName());
}

void LootBox::Validate() const {
  const auto weightless = std::ranges::count(loots, true, &Loot::weightless);
  // `Open` adds the weightless loots without looking at the rolled number, so the least drop count
  // has to cover them: two of them need at least 2.
  CheckField(dropCount.x >= 1 && dropCount.x >= weightless, "dropCount",
             "must start at 1 or more, and hold every weightless loot");
  // So a box that draws at all has a weighted loot to draw.
  CheckField(dropCount.x <= dropCount.y && dropCount.y <= std::ssize(loots), "dropCount",
             "must rise to no more than the number of loots");
}

}  // namespace Corvane::LootBoxes
