#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/foundation/tools/clock_stop.h"

namespace Corvane::Saves {
class ISaveContext;
class ISaveIoWorker;
class ISavePacker;
}  // namespace Corvane::Saves

namespace Corvane::Tarnwick {

/// Replaces the save on the disk and then quits, so that the next start loads it. From the write until the
/// app has gone, the clock stands still and nothing else is saved. After any error the game plays on.
class SaveDebugCommands : public Component {
 public:
  void Init(Saves::ISaveContext& context, const Saves::ISavePacker& savePacker, Saves::ISaveIoWorker& saveIo);

  void ListSnapshots() const;
  void LoadSnapshot(int index);
  void ResetSave() { StartRoutine(LoadRoutine("")); }

 private:
  static constexpr float kQuitDelaySeconds = 5;

  Coroutine LoadRoutine(std::string text);
  void HoldGame();
  void ReleaseGame();

  Saves::ISaveContext* saveContext = nullptr;
  const Saves::ISavePacker* packer = nullptr;
  Saves::ISaveIoWorker* io = nullptr;
  /// There while the game is held.
  std::optional<ClockStop> clockStop;
};

}  // namespace Corvane::Tarnwick
