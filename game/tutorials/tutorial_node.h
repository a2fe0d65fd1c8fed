#pragma once

#include <string>

#include "engine/assets/callback_list.h"
#include "engine/scene/component.h"

namespace Corvane::Tarnwick {

class ITutorialSave;

enum class NodeState { Cold, Ready, Running, Finished };

/// One step of a tutorial. A `Cold` one is not launched before it has raised `ReadyEvent`.
class ITutorialNode {
 public:
  virtual ~ITutorialNode() = default;

  /// What the save knows it by.
  virtual const std::string& ID() const = 0;
  virtual NodeState State() const = 0;
  /// Whether the world shows the step as done, so that it need not be launched.
  virtual bool IsAlreadyFinished() const = 0;
  virtual void Launch() = 0;
  virtual void Finish() = 0;
  /// Null for the last of a chain.
  virtual ITutorialNode* TryGetNextNode() const = 0;

  Event<> ReadyEvent;
  Event<> LaunchedEvent;
  Event<> FinishedEvent;
};

/// Keeps a node's state, announces it and saves its finish. One saved as finished begins so, silently.
class ATutorialNode : public Component, public ITutorialNode {
 public:
  void Init(ITutorialSave& tutorialSave);

  NodeState State() const override { return state; }
  void Launch() override;
  void Finish() override;

 protected:
  /// Must not finish the node before it returns.
  virtual void OnLaunch() = 0;
  void SetState(NodeState value);

 private:
  CallbackList readyUEvent;
  CallbackList launchedUEvent;
  CallbackList finishedUEvent;

  ITutorialSave* save = nullptr;
  NodeState state = NodeState::Ready;

  FIELDS(ATutorialNode, (Component), (), (readyUEvent, launchedUEvent, finishedUEvent));
};

}  // namespace Corvane::Tarnwick
