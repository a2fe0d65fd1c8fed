/*
 * Passes a level between two chains by signals: one command sends it out and waits, the other
 * builds it and answers.
 */
#include "game/foundation/levels/level_commands.h"

namespace Corvane::Tarnwick {

void PrepareCurrentLevelCommand::Init(const ILevelProvider& provider, SignalBus& bus) {
  levelProvider = &provider;
  signalBus = &bus;
}

void PrepareCurrentLevelCommand::Run() {
  Lock();
  // Locked and subscribed before the signal goes out: if the answer came while `Fire` was still
  // running, a later subscription would miss it and the chain would stay locked.
  whileAlive += signalBus->Subscribe<LevelReadyToStart>([this] { Unlock(); });
  signalBus->Fire(PrepareLevel{levelProvider->CurrentLevel()});
}

void LoadLevelCommand::Init(const PrepareLevel& signal, IProvider<LevelInstanceParent>& provider,
                            SignalBus& bus) {
  level = signal.level;
  instanceParent = &provider;
  signalBus = &bus;
}

void LoadLevelCommand::Run() {
  instanceParent->Instance()->CreateLevel(*level.levelConfig);
  signalBus->Fire(LevelReadyToStart{level});
}

}  // namespace Corvane::Tarnwick
