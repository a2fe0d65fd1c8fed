/*
 * Turns a line of text into an action on the Driver and a line of JSON. Execute wraps the line in
 * Arguments, Answer looks its first word up in kCommands, and the function found there reads the
 * remaining words in order. Commands that play end with the same report as "state"; those with
 * nothing to say go through Silent and answer an empty object. A failure travels as an exception
 * and becomes the error reply in Answer.
 */
#include "tests/drive/commands.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/camera/camera.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "tests/drive/arguments.h"
#include "tests/drive/checks/claims.h"
#include "tests/drive/checks/ledger.h"
#include "tests/drive/checks/soak.h"
#include "tests/drive/driver.h"
#include "tests/drive/game_state.h"
#include "tests/drive/players/fumbler.h"
#include "tests/drive/players/steady_player.h"
#include "tests/drive/players/wayward_player.h"
#include "tests/drive/snapshot.h"

#ifdef TARNWICK_DEBUG_TOOLS
#include "debug/console/console.h"
#endif

namespace Corvane {
namespace {

/// Commands count pixels from the top and the engine from the bottom; this turns either into the other.
Vec2 Flipped(Vec2 position) { return {position.x, Engine::Current().screenSize.y - position.y}; }

// Braces fix the order of evaluation from left to right, so x is read before y. With parentheses
// the two reads could swap.
Vec2 ReadPair(Arguments& arguments) { return Vec2{arguments.Number(), arguments.Number()}; }

// The least value of 0 keeps negatives away from the cast to an unsigned type.
uint64_t ReadSeed(Arguments& arguments) { return static_cast<uint64_t>(arguments.Number(0)); }

// Questions

Json Targets(Driver& driver, Arguments&) {
  Json targets = {{"buttons", Json::array()}, {"objects", Json::array()}};
  for (const ButtonTarget& button : driver.Buttons()) {
    // Given in the coordinates that commands take, so x and y can go straight into "tap": on a
    // screen 720 high, an engine y of 700 becomes 20.
    const Vec2Int center = glm::round(Flipped(button.rect.Center()));
    const Vec2Int size = glm::round(button.rect.Size());
    targets["buttons"].push_back({{"name", button.name},
                                  {"label", button.label},
                                  {"x", center.x},
                                  {"y", center.y},
                                  {"w", size.x},
                                  {"h", size.y},
                                  {"enabled", button.enabled}});
  }
  for (const ObjectTarget& object : driver.Objects()) {
    const Vec2Int center = glm::round(Flipped(Camera::Main()->WorldToScreenPoint(object.center)));
    targets["objects"].push_back({{"name", object.name},
                                  {"type", object.type},
                                  {"x", center.x},
                                  {"y", center.y},
                                  {"outline", EnumName(object.outline)}});
  }
  return targets;
}

Json Texts(Driver& driver, Arguments&) { return {{"texts", driver.Texts()}}; }

// Optional values that are absent become null instead of losing their key, so the reply keeps its
// shape.
Json ToJson(const GameState& game) {
  Json storages = Json::object();
  for (const auto& [name, stock] : game.storages) {
    storages[name] = {{"quantity", stock.quantity}, {"capacity", stock.capacity}};
  }
  return {{"storages", storages},
          {"crafted", game.crafted},
          {"craft", game.craft ? Json(*game.craft) : Json()},
          {"pawns", game.pawns},
          {"zonesOpen", game.zonesOpen},
          {"zones", game.zones},
          {"tutorialNode", game.tutorialNode ? Json(*game.tutorialNode) : Json()},
          {"tutorialFinished", game.tutorialFinished},
          {"comic", game.comic},
          {"ended", game.ended},
          {"expedition", game.expedition ? Json(*game.expedition) : Json()}};
}

Json State(Driver& driver, Arguments&) {
  const std::vector<std::string>& errors = driver.Errors();
  Json state = {{"scene", driver.SceneName()},
                {"time", Time::Now()},
                {"timeScale", Time::Scale()},
                {"errors", errors.size()},
                {"lastError", errors.empty() ? "" : errors.back()}};
  // Without a game state the reply keeps to the five general fields above.
  if (const std::optional<GameState> game = ReadGameState()) state.update(ToJson(*game));
  return state;
}

Json Shot(Driver& driver, Arguments& arguments) {
  const Driver::ShotCost cost = driver.Shoot(arguments.Rest());
  return {
      {"drawCalls", cost.stats.drawCalls}, {"triangles", cost.stats.triangles}, {"ms", cost.milliseconds}};
}

// Playing

Json Play(Driver& driver, Arguments& arguments) {
  driver.Player().Play(arguments.Number(0));
  return State(driver, arguments);
}

Json Stray(Driver& driver, Arguments& arguments) {
  // Read in a statement of its own because the seconds come before the seed in the command.
  const float seconds = arguments.Number(0);
  WaywardPlayer(driver, ReadSeed(arguments)).Play(seconds);
  return State(driver, arguments);
}

/// A command that returns no text replies with what it logged.
Json RunConsole([[maybe_unused]] Driver& driver, [[maybe_unused]] Arguments& arguments) {
#ifdef TARNWICK_DEBUG_TOOLS
  // Declared before the subscription, which refers to it: locals are destroyed in reverse, so the
  // connection goes first.
  std::vector<std::string> logged;
  const Connection listening =
      Log::LineEvent().Subscribe([&](Log::Level, std::string_view line) { logged.emplace_back(line); });
  const std::string reply = driver.GetEngine().Get<Tarnwick::Console>().Execute(arguments.Rest());
  return {{"reply", reply.empty() ? fmt::to_string(fmt::join(logged, "\n")) : reply}};
#else
  throw std::runtime_error("Only the debug preset has the console");
#endif
}

Json Fumble(Driver& driver, Arguments& arguments) {
  const float seconds = arguments.Number(0);
  Fumbler(driver, ReadSeed(arguments)).Play(seconds);
  return State(driver, arguments);
}

// Checks

Json ReadLedger(Driver&, Arguments&) { return Bookkeeper().Read(); }

// SaveWitness subscribes in its constructor and has nothing to call, so getting it is the whole
// command.
void Witness(Driver& driver, Arguments&) { driver.GetEngine().Get<SaveWitness>(); }

Json SoakFor(Driver& driver, Arguments& arguments) {
  const float seconds = arguments.Number(0);
  const SoakReport report = Soak(driver, seconds, ReadSeed(arguments));
  return {{"faults", report.faults},
          {"fumbles", report.fumbles},
          {"fumbledSeconds", report.fumbledSeconds},
          {"heapBytes", report.heapBytes}};
}

// The quit is requested first, and while that request stands Driver::Step runs no more frames.
Json RollCall(Driver& driver, Arguments&) {
  driver.GetEngine().RequestQuit();
  return {{"faults", QuitAndListClaims(driver.GetEngine())}};
}

// Actions

void Snapshot(Driver&, Arguments& arguments) { WriteSnapshot(arguments.Rest()); }

void Run(Driver& driver, Arguments& arguments) { driver.Run(arguments.Number(0)); }

void Tap(Driver& driver, Arguments& arguments) { driver.Tap(Flipped(ReadPair(arguments))); }

void Drag(Driver& driver, Arguments& arguments) {
  // A statement of its own settles which pair is read first; two reads among the arguments of one
  // call have no fixed order.
  const Vec2 from = Flipped(ReadPair(arguments));
  driver.Drag(from, Flipped(ReadPair(arguments)));
}

void Pinch(Driver& driver, Arguments& arguments) { driver.Pinch(arguments.Number(0.001f, 1000)); }

void Press(Driver& driver, Arguments& arguments) { driver.Press(arguments.Rest()); }

void TouchObject(Driver& driver, Arguments& arguments) { driver.TouchObject(arguments.Rest()); }

void Key(Driver& driver, Arguments& arguments) { driver.PressKey(arguments.Rest()); }

void Focus(Driver& driver, Arguments& arguments) { driver.SetFocus(arguments.Switch()); }

void Ads(Driver& driver, Arguments& arguments) { driver.SetHasAds(arguments.Switch()); }

void Size(Driver& driver, Arguments& arguments) { driver.Resize(ReadScreenSize(arguments)); }

// Without arguments the driver's own camera is given up. The point lies on the ground and not on
// the screen, so it is not flipped, and the scale starts at 1 because Driver::Look divides by it.
void Look(Driver& driver, Arguments& arguments) {
  if (arguments.IsEmpty()) return driver.LookBack();
  const Vec2 groundPoint = ReadPair(arguments);
  driver.Look(groundPoint, arguments.Number(1, 1000));
}

void Quit(Driver& driver, Arguments&) {
  driver.GetEngine().RequestQuit();
  driver.GetEngine().Quit();
}

// Gives an action without a result the signature that kCommands needs. The action is a template
// argument, so each one gets a function of its own.
template <auto action>
Json Silent(Driver& driver, Arguments& arguments) {
  action(driver, arguments);
  return Json::object();
}

const std::map<std::string_view, Json (*)(Driver&, Arguments&)> kCommands = {
    {"fumble", Fumble},
    {"ledger", ReadLedger},
    {"rollcall", RollCall},
    {"soak", SoakFor},
    {"witness", Silent<Witness>},
    {"ads", Silent<Ads>},
    {"console", RunConsole},
    {"snapshot", Silent<Snapshot>},
    {"drag", Silent<Drag>},
    {"focus", Silent<Focus>},
    {"key", Silent<Key>},
    {"look", Silent<Look>},
    {"pinch", Silent<Pinch>},
    {"press", Silent<Press>},
    {"quit", Silent<Quit>},
    {"run", Silent<Run>},
    {"shot", Shot},
    {"size", Silent<Size>},
    {"state", State},
    {"tap", Silent<Tap>},
    {"targets", Targets},
    {"play", Play},
    {"stray", Stray},
    {"texts", Texts},
    {"touch", Silent<TouchObject>},
};

// Any std::exception that a command throws ends here, and so does the one for an unknown name, so
// the caller gets an answer in its place.
Json Answer(Driver& driver, Arguments arguments) {
  try {
    const std::string_view name = arguments.Word();
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw std::runtime_error(fmt::format("There is no command \"{}\"", name));
    return command->second(driver, arguments);
  } catch (const std::exception& failure) {
    return {{"error", failure.what()}};
  }
}

}  // namespace

// An indent of -1 keeps the answer on one line, and false leaves non-ASCII text as it is. With
// replace, bytes that are not valid UTF-8 turn into a substitute character; the default would
// throw, and dump runs outside the try block of Answer.
std::string Execute(Driver& driver, std::string_view line) {
  return Answer(driver, Arguments(line)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Each side is read with limits of 16 and 8192 pixels, width first; the braces keep that order.
Vec2Int ReadScreenSize(Arguments& arguments) {
  constexpr float kLeastPixels = 16, kMostPixels = 8192;
  return Vec2{arguments.Number(kLeastPixels, kMostPixels), arguments.Number(kLeastPixels, kMostPixels)};
}

}  // namespace Corvane
