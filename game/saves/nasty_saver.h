#pragma once

#include "engine/scene/component.h"
#include "game/saves/savable.h"

namespace Corvane {
class SignalBus;
namespace Saves {
class ISaveScheduler;
}
}  // namespace Corvane

namespace Corvane::Tarnwick {

/// Decides when the game is saved: at intervals, after what the player would hate to lose, and on leaving.
///
/// Some sections are changed in place and others are filled by an `ISavable`. The savables are asked in the
/// same call that takes the sections' state, so that every save is one consistent moment.
class NastySaver : public Component {
 public:
  void Init(Saves::ISaveScheduler& scheduler, SignalBus& bus);

  /// Saves now, whatever `savingPaused` says.
  void ForceSave(std::string_view source);
  /// Saves now, unless saving is paused.
  void TrySave(std::string_view source);
  /// Brings every section up to date, for whoever is about to read them all.
  void CollectState();

  /// Stops every save but a forced one.
  bool savingPaused = false;

 private:
  static constexpr float kSaveCooldownSeconds = 25;
  /// How long after an exit save the burst of leave events counts as over.
  static constexpr int kDirtyFallOffFrames = 2;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override { FinalSave(); }
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { FinalSave(); }

  template <class... Signals>
  void SaveAfter();
  void OnTrigger();
  void RestartCooldown();
  Coroutine SaveCooldown();
  void OnEndOfFrame();
  void LeaveSave();
  void FinalSave();
  void ExitSave();

  Saves::ISaveScheduler* saveScheduler = nullptr;
  SignalBus* signalBus = nullptr;
  /// Those that were active at the start.
  std::vector<Ref<ISavable>> savables;
  RoutineHandle cooldown;
  /// Why a save is due at the end of this frame.
  std::optional<std::string_view> requestedSource;

  /// The frame of the last exit save, until the player has been back.
  std::optional<int64_t> exitFrame;
  bool hasRunSinceExitSave = true;
  bool applicationHasFocus = false;
  bool applicationPaused = false;

  FIELDS(NastySaver, (Component), (), ());
};

}  // namespace Corvane::Tarnwick
