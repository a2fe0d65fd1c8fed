#pragma once

#include <string>

namespace Corvane::Tarnwick {

/// Which tutorials and tutorial nodes are finished, by their identifiers.
class ITutorialSave {
 public:
  virtual ~ITutorialSave() = default;
  virtual bool IsTutorialFinished(const std::string& tutorialID) const = 0;
  virtual bool IsNodeFinished(const std::string& nodeID) const = 0;
  virtual void SetTutorial(const std::string& tutorialID, bool finished) = 0;
  virtual void SetNode(const std::string& nodeID, bool finished) = 0;
};

}  // namespace Corvane::Tarnwick
