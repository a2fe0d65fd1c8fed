#pragma once

#include <functional>
#include <string>

#include "engine/ui/sprite.h"

namespace Corvane::Tarnwick {

/// A text in pieces that can be translated one by one. In `pattern`, {0} is the subject and {1} the number.
struct Phrase {
  std::string pattern;
  std::string subject;
  int number = 0;
};

/// The answer to one tap: whether it counts, what the popup shows and what accepting does. This one is free
/// of cost.
class Interaction {
 public:
  virtual ~Interaction() = default;

  virtual float CostPercent() const { return 1; }
  virtual bool NoCost() const { return true; }
  virtual bool ActionAvailable() const { return true; }
  bool IsUseable() const { return !isBlocked && ActionAvailable(); }
  Phrase ContentText() const { return isBlocked ? Phrase{"Blocked"} : CostText(); }

  bool ignore = false;
  bool isBlocked = false;
  std::string name;
  Sprite contentSprite;
  std::string buttonText;
  /// Either may be empty.
  std::function<void()> acceptAction;
  std::function<void()> clickAction;

 private:
  virtual Phrase CostText() const { return {"Scavenging"}; }
};

/// Needs a level of a tool or of a dinosaur.
class InteractionCraftable : public Interaction {
 public:
  float CostPercent() const override;
  bool NoCost() const override { return false; }
  bool ActionAvailable() const override { return hasCraftableLevel; }

  bool hasCraftableLevel = false;
  /// Levels count from 1; -1 is none.
  int craftableLevel = -1;
  int craftableCurrentLevel = -1;
  std::string craftableName;

 private:
  Phrase CostText() const override;
};

/// Costs resources.
class InteractionResource : public Interaction {
 public:
  float CostPercent() const override;
  bool NoCost() const override { return false; }
  bool ActionAvailable() const override { return hasEnoughResources; }

  bool hasEnoughResources = false;
  int resourcesRequired = 1;
  int resourcesCount = 0;
  std::string resourceName;

 private:
  Phrase CostText() const override;
};

}  // namespace Corvane::Tarnwick
