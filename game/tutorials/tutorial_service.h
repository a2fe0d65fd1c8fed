#pragma once

#include "engine/scene/component.h"

namespace Corvane::Tarnwick {

class ITutorial;
class ITutorialSave;
class TutorialsSave;

class ITutorialService {
 public:
  virtual ~ITutorialService() = default;

  virtual const ITutorialSave& Save() const = 0;
  /// It takes the place of the current tutorial, if there is one.
  virtual void LaunchTutorial(ITutorial& tutorial) = 0;

  Event<ITutorial&> TutorialLaunchedEvent;
  Event<ITutorial&> TutorialFinishedEvent;
};

class TutorialService : public Component, public ITutorialService {
 public:
  void Init(TutorialsSave& tutorialsSave);

  const ITutorialSave& Save() const override { return *save; }
  void LaunchTutorial(ITutorial& tutorial) override;
  void LaunchDebugTutorial();

 private:
  Ref<ITutorial> debugTutorial;

  ITutorialSave* save = nullptr;
  Connection finishing;

  FIELDS(TutorialService, (Component), (), (debugTutorial));
};

/// Launches its tutorial just after every start of the game, until that is finished.
class FirstLaunchTutorialTrigger : public Component {
 public:
  void Init(ITutorialService& service) { tutorialService = &service; }

 private:
  void Start() override;
  Coroutine LaunchRoutine();

  Ref<ITutorial> tutorial;

  ITutorialService* tutorialService = nullptr;

  FIELDS(FirstLaunchTutorialTrigger, (Component), (tutorial), ());
};

}  // namespace Corvane::Tarnwick
