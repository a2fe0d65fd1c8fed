#pragma once

#include <memory>

#include "game/world/interaction/interaction.h"

namespace Corvane::Tarnwick {

class Base;
class BlockSlave;
class Instrument;
class LevelCamera;
class Resource;

/// What a tapped object says about itself.
struct InteractionRequest {
  std::string name;
  /// What accepting does.
  std::function<void()> taskFactory;
  std::function<void()> clickAction;
  const BlockSlave* block = nullptr;
  bool ignore = false;
};

/// Builds the answers to taps. A tap on a guarded object is ignored, and moves the camera to the guard. An
/// interaction whose cost cannot be met has no accept action.
class InteractionService {
 public:
  static constexpr std::string_view kDefaultButtonText = "INTERACT";

  void Init(LevelCamera& levelCamera, Base& camp);

  std::unique_ptr<Interaction> NoCost(InteractionRequest request) const;
  std::unique_ptr<Interaction> WithInstrument(InteractionRequest request, const Instrument& instrument) const;
  std::unique_ptr<Interaction> WithResource(InteractionRequest request, const Resource* resource,
                                            int required) const;
  static std::unique_ptr<Interaction> Ignore();

 private:
  void Fill(Interaction& interaction, InteractionRequest request) const;

  LevelCamera* camera = nullptr;
  Base* base = nullptr;
};

}  // namespace Corvane::Tarnwick
