/*
 * Moves a node through its states, telling code listeners first and then the callbacks set in the
 * data.
 */
#include "game/tutorials/tutorial_node.h"

#include "game/saves/tutorial_save.h"

namespace Corvane::Tarnwick {

void ATutorialNode::Init(ITutorialSave& tutorialSave) {
  save = &tutorialSave;
  if (save->IsNodeFinished(ID())) state = NodeState::Finished;
}

void ATutorialNode::Launch() {
  // Runs before the state changes, so listeners to the launch find the node's own setup done.
  OnLaunch();
  SetState(NodeState::Running);
}

void ATutorialNode::Finish() {
  SetState(NodeState::Finished);
  save->SetNode(ID(), true);
}

void ATutorialNode::SetState(NodeState value) {
  // Set before the events, so that a listener reading State() gets the new value.
  state = value;
  switch (value) {
    case NodeState::Cold: break;
    case NodeState::Ready:
      ReadyEvent.Raise();
      readyUEvent.Invoke();
      break;
    case NodeState::Running:
      LaunchedEvent.Raise();
      launchedUEvent.Invoke();
      break;
    case NodeState::Finished:
      FinishedEvent.Raise();
      finishedUEvent.Invoke();
      break;
  }
}

}  // namespace Corvane::Tarnwick
