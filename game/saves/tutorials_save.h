/*
 * Joins the stored form of tutorial progress with the object that answers for it in play.
 * `TutorialsSave` keeps its state directly as a `TutorialsSaveData`, so saving and loading are
 * plain copies with no translation between them.
 */
#pragma once

#include "framework/saves/saveable.h"
#include "game/saves/tutorial_save.h"

namespace Corvane::Tarnwick {

struct TutorialsSaveData : Saves::ISaveComponent {
  static constexpr std::string_view kSaveKey = "Tutorials_v2";

  std::vector<std::string> finishedTutorialsIDs;
  std::vector<std::string> finishedNodesIDs;

  FIELDS(TutorialsSaveData, (), (), (finishedTutorialsIDs, finishedNodesIDs));
};

class TutorialsSave : public Saves::SaveableComponent<TutorialsSaveData>, public ITutorialSave {
 public:
  bool IsTutorialFinished(const std::string& tutorialID) const override;
  bool IsNodeFinished(const std::string& nodeID) const override;
  void SetTutorial(const std::string& tutorialID, bool finished) override;
  void SetNode(const std::string& nodeID, bool finished) override;

  TutorialsSaveData Serialize() const override { return progress; }
  // Replaces both lists rather than merging them, so progress made before a load is lost; the time
  // is ignored.
  void Deserialize(const TutorialsSaveData& data, UtcTime) override { progress = data; }

 private:
  TutorialsSaveData progress;
};

}  // namespace Corvane::Tarnwick
