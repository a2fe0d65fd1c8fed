/*
 * Gives the simulation its one global instance and drives it: each step advances the clock once,
 * then raises the phases in their declared order. Systems are looked up in a table by slot and
 * owned by a second list in order of age. A system that fetches another in its constructor is
 * listed after it, and so is destroyed before it.
 */
#include "engine/scene/engine.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace Corvane {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(EngineSetup given) : rng(given.seed), screenSize(given.screenSize), setup(std::move(given)) {
  if (current) throw std::logic_error("Only one engine can exist at a time");
  current = this;
  // First of all systems, so that components are stepped ahead of whatever else joins their phases.
  Get<Scenes>();
}

Engine::~Engine() {
  Quit();
  Get<Scenes>().UnloadAll();
  // What was changed while the scenes went down must not be lost either.
  Log::Guard([&] { FlushEvent.Raise(); });
  // A slot is emptied before its system is destroyed at the end of the pass, and `Current` still
  // works meanwhile.
  while (!systemsByAge.empty()) {
    const std::shared_ptr<void> youngest = std::move(systemsByAge.back());
    systemsByAge.pop_back();
    std::ranges::replace(systems, youngest.get(), nullptr);
  }
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("There is no engine");
  return *current;
}

size_t Engine::NextSlot() {
  static size_t slots = 0;
  return slots++;
}

void Engine::Adopt(size_t slot, std::shared_ptr<void> system) {
  if (slot >= systems.size()) systems.resize(slot + 1);
  systems[slot] = system.get();
  systemsByAge.push_back(std::move(system));
}

void Engine::Step(float realSeconds) {
  ++clock.frame;
  clock.realDelta = realSeconds;
  // The cap comes before the scale: a 0.5 s stall at scale 2 adds 0.2 game seconds but 0.5 real
  // ones.
  clock.gameDelta = std::min(realSeconds, Clock::kLongestFrameSeconds) * clock.timeScale;
  clock.realSeconds += clock.realDelta;
  clock.gameSeconds += clock.gameDelta;
  for (Event<>& phase : phases) phase.Raise();
}

Connection Engine::During(Phase phase, std::function<void()> step) {
  return phases[static_cast<size_t>(phase)].Subscribe([step = std::move(step)] { Log::Guard(step); });
}

void Engine::SetFocus(bool focused) {
  if (std::exchange(hasFocus, focused) != focused) Get<Scenes>().TellFocus(focused);
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(isPaused, paused) != paused) Get<Scenes>().TellPause(paused);
}

void Engine::Quit() {
  // Set before the hooks run, so that a nested call or the destructor does not tell everyone
  // twice.
  if (std::exchange(hasQuit, true)) return;
  Get<Scenes>().TellQuit();
  Log::Guard([&] { FlushEvent.Raise(); });
}

UtcTime Time::UtcNow() {
  // Real time moves only in `Step`, so the result stays the same throughout a frame.
  const std::chrono::duration<double> sinceStart(RealNow());
  return Engine::Current().Setup().startTime + std::chrono::round<std::chrono::milliseconds>(sinceStart);
}

}  // namespace Corvane
