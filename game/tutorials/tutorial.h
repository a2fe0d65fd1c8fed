#pragma once

#include "engine/scene/component.h"
#include "game/foundation/identifiers/unique_id.h"

namespace Corvane::Tarnwick {

class ITutorialNode;
class ITutorialSave;

enum class TutorialState { Cold, Running, Finished };

class ITutorial {
 public:
  virtual ~ITutorial() = default;

  virtual const std::string& ID() const = 0;
  virtual const std::string& Name() const = 0;
  virtual TutorialState State() const = 0;
  /// Null before the first node and after the last.
  virtual ITutorialNode* CurrentNode() const = 0;
  virtual void Launch() = 0;

  Event<> LaunchedEvent;
  Event<> FinishedEvent;
  Event<ITutorialNode&> NodeStartedEvent;
  Event<ITutorialNode&> NodeFinishEvent;
};

/// Runs a chain of nodes from the first that is unfinished, taking up at most one in a frame. Unless the data
/// links them otherwise, the chain is the nodes under it, in hierarchy order.
class Tutorial : public Component, public ITutorial {
 public:
  void Init(ITutorialSave& tutorialSave);
  void Validate() const override;

  const std::string& ID() const override { return id.Value(); }
  const std::string& Name() const override;
  TutorialState State() const override { return state; }
  ITutorialNode* CurrentNode() const override { return currentNode.Get(); }
  /// Logs an error, and changes nothing, when every node is finished.
  void Launch() override;

  /// The node under it that stands after `node`, or null.
  ITutorialNode* NodeAfter(const ITutorialNode& node) const;

 private:
  void Update() override;
  ITutorialNode* FirstNode() const;
  void ProcessNode();
  void StartNode();
  void SkipNode();
  void AwaitFinish();
  void OnNodeFinished();

  UniqueID id;
  Ref<ITutorialNode> firstNode;

  ITutorialSave* save = nullptr;
  TutorialState state = TutorialState::Cold;
  Ref<ITutorialNode> currentNode;
  /// To be taken up in the next frame.
  Ref<ITutorialNode> nextNode;
  Connection waiting;

  FIELDS(Tutorial, (Component), (), (id, firstNode));
};

}  // namespace Corvane::Tarnwick
