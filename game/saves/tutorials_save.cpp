/*
 * Keeps finished tutorials and finished nodes as two separate lists of ids inside `progress`. Both
 * go through the same two helpers, so marking an id twice leaves one entry and unmarking an absent
 * one changes nothing.
 */
#include "game/saves/tutorials_save.h"

#include <algorithm>

namespace Corvane::Tarnwick {
namespace {

bool IsListed(const std::vector<std::string>& ids, const std::string& id) {
  return std::ranges::find(ids, id) != ids.end();
}

void SetListed(std::vector<std::string>& ids, const std::string& id, bool listed) {
  // `std::erase` removes every copy, so an id that a loaded list holds twice is still fully
  // unmarked.
  if (!listed) {
    std::erase(ids, id);
  } else if (!IsListed(ids, id)) {
    ids.push_back(id);
  }
}

}  // namespace

bool TutorialsSave::IsTutorialFinished(const std::string& tutorialID) const {
  return IsListed(progress.finishedTutorialsIDs, tutorialID);
}

bool TutorialsSave::IsNodeFinished(const std::string& nodeID) const {
  return IsListed(progress.finishedNodesIDs, nodeID);
}

void TutorialsSave::SetTutorial(const std::string& tutorialID, bool finished) {
  SetListed(progress.finishedTutorialsIDs, tutorialID, finished);
}

void TutorialsSave::SetNode(const std::string& nodeID, bool finished) {
  SetListed(progress.finishedNodesIDs, nodeID, finished);
}

}  // namespace Corvane::Tarnwick
