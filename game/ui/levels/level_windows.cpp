/*
 * Turns what the player does on the level screens into signals on the bus, and writes the current
 * level's number into its label.
 */
#include "game/ui/levels/level_windows.h"

#include "engine/inject/signal_bus.h"
#include "framework/core/localization/localized_text.h"
#include "game/economy/shop_signals.h"
#include "game/foundation/levels/level_provider.h"
#include "game/foundation/levels/level_signals.h"

namespace Corvane::Tarnwick {

void LevelNumber::Start() {
  text->SetKey("Level {0}", {std::to_string(levelProvider->CurrentLevelNumber())});
}

// The namespace is needed here and in SwitchToShop: inside the class, the bare name finds the
// method and not the signal type.
void HomeWindow::SwitchToSettings() { signalBus->Fire(Tarnwick::SwitchToSettings{}); }

void HomeWindow::SwitchToShop() { signalBus->Fire(Tarnwick::SwitchToShop{}); }

void HomeWindow::BeforeClosing() { signalBus->Fire(LevelStarted{}); }

template <class Signal>
void ALevelEndWindow::Finish() {
  // Set before the signal fires, so a second press, even one made while listeners run, stops here.
  if (std::exchange(closing, true)) return;
  signalBus->Fire(Signal{});
  Close();
}

void LevelCompletedWindow::StartNext() { Finish<LevelCompleted>(); }

void LevelFailedWindow::Restart() { Finish<LevelFailed>(); }

}  // namespace Corvane::Tarnwick
