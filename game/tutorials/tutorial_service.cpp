/*
 * Launches tutorials on request, from a debug field or shortly after the start, and passes their
 * launch and finish on as service-wide events with a log line.
 */
#include "game/tutorials/tutorial_service.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "game/saves/tutorials_save.h"
#include "game/tutorials/tutorial.h"

namespace Corvane::Tarnwick {
namespace {

constexpr float kLaunchDelaySeconds = 0.2f;

std::string TextOf(const ITutorial& tutorial) {
  return fmt::format("{} ({})", tutorial.Name(), ShortTypeName(typeid(tutorial)));
}

}  // namespace

void TutorialService::Init(TutorialsSave& tutorialsSave) { save = &tutorialsSave; }

void TutorialService::LaunchTutorial(ITutorial& tutorial) {
  // Raised ahead of the tutorial's own LaunchedEvent, which comes from the Launch call below.
  TutorialLaunchedEvent.Raise(tutorial);
  Log::Info("Tutorial {} launched", TextOf(tutorial));
  // Subscribed before the launch. The tutorial is captured by reference and must outlive this
  // connection.
  finishing = tutorial.FinishedEvent.Subscribe([this, &tutorial] {
    TutorialFinishedEvent.Raise(tutorial);
    Log::Info("Tutorial {} finished", TextOf(tutorial));
  });
  tutorial.Launch();
}

void TutorialService::LaunchDebugTutorial() {
  if (debugTutorial) LaunchTutorial(*debugTutorial);
}

void FirstLaunchTutorialTrigger::Start() {
  // Goes by the save, so a finished tutorial does not even start the delay.
  if (!tutorialService->Save().IsTutorialFinished(tutorial->ID())) StartRoutine(LaunchRoutine());
}

Coroutine FirstLaunchTutorialTrigger::LaunchRoutine() {
  co_await WaitSeconds(kLaunchDelaySeconds);
  tutorialService->LaunchTutorial(*tutorial);
}

}  // namespace Corvane::Tarnwick
