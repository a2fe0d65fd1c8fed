/*
 * Follows the tutorial one look at a time. A turn presses for the task if no hand is on show, taps
 * under the hand if no rows are open, and with rows open crafts or gathers. The "card" and
 * "gather" timers space out the looks and the gathering.
 */
#include "tests/playthrough/obedient_player.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/scene/scenes.h"
#include "game/foundation/settings/resource.h"
#include "game/tutorials/widgets/pointer_elements.h"
#include "game/world/objects/locked_shelf.h"
#include "game/world/objects/pile.h"
#include "game/world/parts/block.h"
#include "game/world/parts/resource_container.h"
#include "game/world/zone.h"
#include "tests/drive/driver.h"

namespace Corvane::Tarnwick {
namespace {

constexpr double kCardLookSeconds = 4;
/// Roughly what one pawn takes to clear a pile and carry it home.
constexpr double kPileSeconds = 80;

std::optional<Vec2> Fingertip() {
  for (const APointerElement* hand : FindAllInScenes<APointerElement>()) {
    if (!hand->IsCompleted()) return Vec2(hand->Owner().Position());
  }
  return std::nullopt;
}

// A block or a zone blocker is refused even if it is also a pile. A shelf is judged by its
// building alone.
bool IsPlainLoot(const Object& thing) {
  if (thing.Find<BlockMaster>() || thing.Find<ZoneBlocker>()) return false;
  const auto* shelf = thing.Find<LockedShelf>();
  return shelf ? !shelf->IsBlockedByBuilding() : thing.Find<Pile>() != nullptr;
}

}  // namespace

void ObedientPlayer::TakeTurn(const GameState& state) {
  if (Driver::IsCameraTaken() || !IsDue("card")) return;
  PutOff("card", kCardLookSeconds);

  if (!Fingertip()) PressIfEnabled("Task");
  if (Rows().empty()) TapUnderHand();
  // The rows are read afresh, since the tap above may have opened them.
  if (!Rows().empty()) CraftOrGather(state);
}

void ObedientPlayer::TapUnderHand() {
  if (!driver.RunUntil([] { return !Driver::IsCameraTaken(); })) return;
  // Looked up after the wait, as the hand may have moved or gone meanwhile.
  const std::optional<Vec2> fingertip = Fingertip();
  if (!fingertip) return;
  driver.Tap(*fingertip);
  driver.Run(kGlanceSeconds);
  PressIfEnabled("Interact");
}

void ObedientPlayer::CraftOrGather(const GameState& state) {
  const std::vector<ButtonTarget> rows = Rows();
  const auto named = std::ranges::find_if(
      rows, [&](const ButtonTarget& row) { return Mentions(state.tutorialNode.value_or(""), row.name); });
  // The press stands last, so it is tried only when no craft runs and the node names a row.
  const bool isShort = !state.craft && named != rows.end() && !PressIfEnabled(named->name);
  CloseWindow();
  if (isShort && IsDue("gather")) Gather(state);
}

// It goes for what its emptiest storage holds. The farm sees to food.
void ObedientPlayer::Gather(const GameState& state) {
  // One pawn gives a wait of 80 seconds, four give 20. The timer is set even if no source is found
  // below.
  PutOff("gather", kPileSeconds / state.pawns);
  const auto share = [&](const std::string& resource) {
    const auto stock = state.storages.find(resource);
    // A resource without a storage counts as full and so is dropped below. A stock of 30 in 40
    // gives 0.75.
    return stock == state.storages.end() ? 1.0 : 1.0 * stock->second.quantity / stock->second.capacity;
  };
  std::vector<std::string> wanted{"Wood", "Steel", "Water"};
  std::erase_if(wanted, [&](const std::string& resource) { return share(resource) >= 1; });
  std::ranges::sort(wanted, {}, share);

  const std::vector<ObjectTarget> things = ReadyThings();
  for (const std::string& name : wanted) {
    const Resource* resource = &Resources::Current().Load<Resource>("Settings/_TW/Resources/" + name);
    const auto source = std::ranges::find_if(things, [&](const ObjectTarget& thing) {
      return IsPlainLoot(*thing.object) &&
             thing.object->Get<ResourceContainer>().Count(resource, /*includeClaimed=*/true) > 0;
    });
    // A refused order moves on to the next resource, not to another source of the same one.
    if (source != things.end() && Order(*source)) return;
  }
}

}  // namespace Corvane::Tarnwick
