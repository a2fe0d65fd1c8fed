/*
 * Lists the stored snapshots and writes one, or an empty save, over the current save. Loading and
 * resetting share `LoadRoutine`, which packs the text, holds the game, writes, and asks to quit
 * after a delay. The hold is undone only when the write fails, because anything saved after a good
 * write would replace the snapshot.
 */
#include "debug/console/save_debug_commands.h"

#include <nlohmann/json.hpp>

#include "debug/console/save_snapshots.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/worker.h"
#include "framework/saves/file/save_io.h"
#include "framework/saves/file/save_packer.h"
#include "framework/saves/save_context.h"
#include "game/saves/nasty_saver.h"

namespace Corvane::Tarnwick {
namespace {

using enum Saves::SaveBehaviour;

const DeviceSaveSnapshotCollection& Snapshots() {
  return Resources::Current().Load<DeviceSaveSnapshotCollection>(DeviceSaveSnapshotCollection::kPath);
}

Json ParseSnapshot(const std::string& text) {
  // A reset comes here with empty text and gets an object with no keys; `Json::parse` would throw
  // on it.
  Json save = text.empty() ? Json::object() : Json::parse(text);
  if (!save.is_object()) throw std::runtime_error("The snapshot is not a JSON object");
  return save;
}

void SetSavingPaused(bool paused) {
  if (auto* saver = FindInScenes<NastySaver>()) saver->savingPaused = paused;
}

}  // namespace

void SaveDebugCommands::Init(Saves::ISaveContext& context, const Saves::ISavePacker& savePacker,
                             Saves::ISaveIoWorker& saveIo) {
  saveContext = &context;
  packer = &savePacker;
  io = &saveIo;
}

void SaveDebugCommands::ListSnapshots() const {
  std::string text = "All snapshots:\n";
  // The number printed is the index that `LoadSnapshot` takes, from zero up.
  for (int index = 0; const DeviceSaveSnapshot* snapshot : Snapshots().list) {
    text += fmt::format("{} - {}\n", index++, snapshot->AssetName());
  }
  Log::Info("{}", text);
}

void SaveDebugCommands::LoadSnapshot(int index) {
  const DeviceSaveSnapshot* snapshot = Snapshots().Get(index);
  if (!snapshot) return Log::Error("Can't find save snapshot at that index");
  StartRoutine(LoadRoutine(snapshot->Data()));
}

Coroutine SaveDebugCommands::LoadRoutine(std::string text) {
  // Parsed and packed before the hold, so text that cannot be read throws while the game is not
  // yet held by this call.
  const std::string bytes = packer->Pack(ParseSnapshot(text));

  // An earlier snapshot that waits for the quit stays protected, whatever becomes of this one.
  const bool wasHeld = clockStop.has_value();
  if (!wasHeld) HoldGame();
  // A save that is still being packed must reach the disk before the snapshot, not after it.
  Worker::Current().Drain();

  if (!co_await io->Write(bytes)) {
    Log::Error("The snapshot could not be written");
    if (!wasHeld) ReleaseGame();
    co_return;
  }
  Log::Info("The save is replaced; quitting in {} seconds", kQuitDelaySeconds);
  // Real seconds, as the game's clock is stopped by now and a wait on it would not end.
  co_await WaitRealSeconds(kQuitDelaySeconds);
  Engine::Current().RequestQuit();
}

// The pause stops the saver's own saves, and the blocker the forced ones too.
void SaveDebugCommands::HoldGame() {
  // Having a value here is also what tells a second run of `LoadRoutine` that the game is already
  // held.
  clockStop.emplace();
  SetSavingPaused(true);
  saveContext->ApplyBehaviour(SaveDisabled, Saves::SaveBlockingContext::Debug);
}

void SaveDebugCommands::ReleaseGame() {
  clockStop.reset();
  SetSavingPaused(false);
  saveContext->ApplyBehaviour(SaveEnabled, Saves::SaveBlockingContext::Debug);
}

}  // namespace Corvane::Tarnwick
