/*
 * Builds the answer to a tap by driving an `InteractionConstructor` in a fixed order: `Begin`,
 * then at most one cost, then `Finish`. The cost sits in the middle because it replaces the
 * interaction and would drop what `Finish` sets. `Init` must come before anything but `Ignore`,
 * since `Begin` dereferences both pointers.
 */
#include "game/world/interaction/interaction_service.h"

#include "game/world/interaction/instrument.h"

namespace Corvane::Tarnwick {

void InteractionService::Init(LevelCamera& levelCamera, Base& camp) {
  camera = &levelCamera;
  base = &camp;
}

std::unique_ptr<Interaction> InteractionService::NoCost(const InteractionRequest& request) const {
  // A named variable, because `Finish` takes a non-const reference, which a temporary cannot bind
  // to.
  InteractionConstructor constructor = Begin(request);
  return Finish(constructor, request);
}

std::unique_ptr<Interaction> InteractionService::WithInstrument(const InteractionRequest& request,
                                                                const Instrument& instrument) const {
  // Otherwise an object that asks for nothing would show a craftable cost of level -1.
  if (!instrument.UsesInstrument()) return NoCost(request);
  // The temporary from `Begin` lives until the end of this statement, so the reference passed on
  // stays valid throughout `Finish`.
  return Finish(Begin(request).WithInstrument(instrument), request);
}

std::unique_ptr<Interaction> InteractionService::WithResource(const InteractionRequest& request,
                                                              const Resource* resource, int required) const {
  return Finish(Begin(request).WithResource(resource, required), request);
}

std::unique_ptr<Interaction> InteractionService::Ignore() {
  auto interaction = std::make_unique<Interaction>();
  interaction->ignore = true;
  return interaction;
}

InteractionConstructor InteractionService::Begin(const InteractionRequest& request) const {
  InteractionConstructor constructor(*camera, *base);
  // The action goes in before the block, which takes it away again if the object is guarded.
  constructor.WithName(request.name)
      .WithTaskFactory(request.taskFactory)
      .WithTaskFactoryWrapper(request.taskFactoryWrapper)
      .WithBlock(request.block);
  return constructor;
}

std::unique_ptr<Interaction> InteractionService::Finish(InteractionConstructor& constructor,
                                                        const InteractionRequest& request) {
  return constructor.WithIgnore(request.ignore)
      .WithButtonText(request.buttonText)
      .WithClickedEvent(request.clickedEvent)
      .Into();
}

}  // namespace Corvane::Tarnwick
