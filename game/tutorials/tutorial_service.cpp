#include "game/tutorials/tutorial_service.h"

#include "engine/core/log.h"
#include "game/saves/tutorials_save.h"
#include "game/tutorials/tutorial.h"

namespace Corvane::Tarnwick {
namespace {

constexpr float kLaunchDelaySeconds = 0.2f;

}  // namespace

void TutorialService::Init(TutorialsSave& tutorialsSave) { save = &tutorialsSave; }

void TutorialService::LaunchTutorial(ITutorial& tutorial) {
  TutorialLaunchedEvent.Raise(tutorial);
  Log::Info("Tutorial {} launched", tutorial.Name());
  finishing = tutorial.FinishedEvent.Subscribe([this, &tutorial] {
    TutorialFinishedEvent.Raise(tutorial);
    Log::Info("Tutorial {} finished", tutorial.Name());
  });
  tutorial.Launch();
}

void TutorialService::LaunchDebugTutorial() {
  if (debugTutorial) LaunchTutorial(*debugTutorial);
}

void FirstLaunchTutorialTrigger::Start() {
  if (!tutorialService->Save().IsTutorialFinished(tutorial->ID())) StartRoutine(LaunchRoutine());
}

Coroutine FirstLaunchTutorialTrigger::LaunchRoutine() {
  co_await WaitSeconds(kLaunchDelaySeconds);
  tutorialService->LaunchTutorial(*tutorial);
}

}  // namespace Corvane::Tarnwick
