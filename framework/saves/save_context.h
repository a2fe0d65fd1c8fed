#pragma once

#include <span>
#include <vector>

#include "engine/core/fields.h"

namespace Corvane::Saves {

enum class SaveBehaviour { SaveDisabled, SaveEnabled };

/// A reason that forbids saving.
enum class SaveBlockingContext { Initial, Tutorial, Reloading, Debug };
ENUM_NAMES(SaveBlockingContext, Initial, Tutorial, Reloading, Debug);

class ISaveContext {
 public:
  virtual ~ISaveContext() = default;

  /// Adds or removes one blocker, so a reason given twice must be lifted twice.
  virtual void ApplyBehaviour(SaveBehaviour behaviour, SaveBlockingContext context) = 0;
  virtual std::span<const SaveBlockingContext> SaveBlockers() const = 0;
  bool IsBlocked() const { return !SaveBlockers().empty(); }
};

/// Starts out blocked, so that nothing is written over a save that has not been applied yet.
class SaveContext : public ISaveContext {
 public:
  void ApplyBehaviour(SaveBehaviour behaviour, SaveBlockingContext context) override;
  std::span<const SaveBlockingContext> SaveBlockers() const override { return blockers; }

 private:
  std::vector<SaveBlockingContext> blockers{SaveBlockingContext::Initial};
};

}  // namespace Corvane::Saves
