#pragma once

#include <memory>

#include "game/world/interaction/interaction_constructor.h"

namespace Corvane::Tarnwick {

/// What a tapped object says about itself.
struct InteractionRequest {
  static constexpr std::string_view kDefaultButtonText = "INTERACT";

  std::string name;
  /// What accepting does.
  InteractionConstructor::Action taskFactory;
  /// Each of these three may be absent.
  InteractionConstructor::ActionWrapper taskFactoryWrapper;
  const BlockSlave* block = nullptr;
  ClickedEventHelper* clickedEvent = nullptr;
  bool ignore = false;
  std::string_view buttonText = kDefaultButtonText;
};

/// Builds the answers to taps. A tap on a guarded object is ignored, and moves the camera to the guard. An
/// interaction whose cost cannot be met has no accept action.
class InteractionService {
 public:
  void Init(LevelCamera& levelCamera, Base& camp);

  std::unique_ptr<Interaction> NoCost(const InteractionRequest& request) const;
  std::unique_ptr<Interaction> WithInstrument(const InteractionRequest& request,
                                              const Instrument& instrument) const;
  std::unique_ptr<Interaction> WithResource(const InteractionRequest& request, const Resource* resource,
                                            int required) const;
  static std::unique_ptr<Interaction> Ignore();

 private:
  /// The steps before a cost, and those after it.
  InteractionConstructor Begin(const InteractionRequest& request) const;
  static std::unique_ptr<Interaction> Finish(InteractionConstructor& constructor,
                                             const InteractionRequest& request);

  LevelCamera* camera = nullptr;
  Base* base = nullptr;
};

}  // namespace Corvane::Tarnwick
