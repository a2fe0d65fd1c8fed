/*
 * Drives a chain of tutorial nodes as a small state machine. Launch and OnNodeFinished only queue
 * a node in `nextNode`; Update takes it up and ProcessNode acts on the state it is in. From there
 * the node's own events bring control back, through the one connection in `waiting`. When no node
 * follows, the tutorial is saved as finished and says so.
 */
#include "game/tutorials/tutorial.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "game/saves/tutorial_save.h"
#include "game/tutorials/tutorial_node.h"

namespace Corvane::Tarnwick {

void Tutorial::Init(ITutorialSave& tutorialSave) {
  save = &tutorialSave;
  if (save->IsTutorialFinished(ID())) state = TutorialState::Finished;
}

void Tutorial::Validate() const {
  std::set<std::string_view> ids;
  // Nodes look up and save their finish by id, so two with the same id would share one record.
  for (const ITutorialNode* node : Owner().FindAllInChildren<ITutorialNode>(Among::All))
    CheckField(ids.insert(node->ID()).second, "", fmt::format("has two nodes with the id {}", node->ID()));
}

const std::string& Tutorial::Name() const { return Owner().name; }

ITutorialNode* Tutorial::FirstNode() const {
  return firstNode ? firstNode.Get() : Owner().FindInChildren<ITutorialNode>();
}

ITutorialNode* Tutorial::NodeAfter(const ITutorialNode& node) const {
  const std::vector<ITutorialNode*> nodes = Owner().FindAllInChildren<ITutorialNode>();
  auto found = std::ranges::find(nodes, &node);
  // The iterator is advanced only if the node was found. Among A, B and C, A gives B, while C or a
  // stranger gives null.
  return found == nodes.end() || ++found == nodes.end() ? nullptr : *found;
}

void Tutorial::Launch() {
  // Resumes a chain that was left halfway: with A and B finished, A, B, C starts at C. The nodes
  // must have read their save by now.
  ITutorialNode* node = FirstNode();
  while (node && node->State() == NodeState::Finished) node = node->TryGetNextNode();
  if (!node) {
    Log::Error("All nodes in tutorial {} have finished", Name());
    return;
  }
  nextNode = node;
  state = TutorialState::Running;
  LaunchedEvent.Raise();
}

void Tutorial::Update() {
  if (state != TutorialState::Running || !nextNode) return;
  // Emptied before processing, because a node that is skipped or already finished queues its
  // successor during the call.
  currentNode = std::exchange(nextNode, nullptr);
  ProcessNode();
}

void Tutorial::ProcessNode() {
  switch (currentNode->State()) {
    case NodeState::Cold:
      if (currentNode->IsAlreadyFinished()) return SkipNode();
      waiting = currentNode->ReadyEvent.Subscribe(this, &Tutorial::StartNode);
      return;
    case NodeState::Ready: return StartNode();
    case NodeState::Running: return AwaitFinish();
    case NodeState::Finished: return OnNodeFinished();
  }
}

void Tutorial::StartNode() {
  // Asked again, since a cold node may have waited long enough for the world to change.
  if (currentNode->IsAlreadyFinished()) return SkipNode();
  AwaitFinish();
  currentNode->Launch();
  NodeStartedEvent.Raise(*currentNode);
}

void Tutorial::SkipNode() {
  // Nothing listens to this node's FinishedEvent yet, so the chain has to be moved on by hand.
  currentNode->Finish();
  OnNodeFinished();
}

void Tutorial::AwaitFinish() {
  waiting = currentNode->FinishedEvent.Subscribe(this, &Tutorial::OnNodeFinished);
}

void Tutorial::OnNodeFinished() {
  waiting.Disconnect();
  // Raised while CurrentNode is still the finished node, and before the next one is chosen.
  NodeFinishEvent.Raise(*currentNode);
  nextNode = currentNode->TryGetNextNode();
  if (nextNode) return;

  currentNode = nullptr;
  state = TutorialState::Finished;
  // Saved before the event, so that listeners already find it recorded.
  save->SetTutorial(ID(), true);
  FinishedEvent.Raise();
}

}  // namespace Corvane::Tarnwick
