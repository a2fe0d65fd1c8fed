#include "game/world/interaction/interaction_service.h"

#include "game/base/base.h"
#include "game/foundation/cameras/level_camera.h"
#include "game/foundation/settings/resource.h"
#include "game/world/interaction/instrument.h"
#include "game/world/parts/block.h"

namespace Corvane::Tarnwick {

void InteractionService::Init(LevelCamera& levelCamera, Base& camp) {
  camera = &levelCamera;
  base = &camp;
}

std::unique_ptr<Interaction> InteractionService::NoCost(InteractionRequest request) const {
  auto interaction = std::make_unique<Interaction>();
  Fill(*interaction, std::move(request));
  return interaction;
}

std::unique_ptr<Interaction> InteractionService::WithInstrument(InteractionRequest request,
                                                                const Instrument& instrument) const {
  if (!instrument.UsesInstrument()) return NoCost(std::move(request));

  auto interaction = std::make_unique<InteractionCraftable>();
  interaction->hasCraftableLevel = instrument.HasLevel();
  interaction->craftableLevel = instrument.Level();
  interaction->craftableCurrentLevel = instrument.CurrentLevel();
  interaction->craftableName = instrument.Name();
  interaction->contentSprite = instrument.GetSprite();
  Fill(*interaction, std::move(request));
  return interaction;
}

std::unique_ptr<Interaction> InteractionService::WithResource(InteractionRequest request,
                                                              const Resource* resource, int required) const {
  auto interaction = std::make_unique<InteractionResource>();
  interaction->hasEnoughResources = base->HasUnclaimedResources(resource, required);
  interaction->resourcesRequired = required;
  interaction->resourceName = resource->ResourceName();
  interaction->contentSprite = resource->sprite;
  Fill(*interaction, std::move(request));
  return interaction;
}

std::unique_ptr<Interaction> InteractionService::Ignore() {
  auto interaction = std::make_unique<Interaction>();
  interaction->ignore = true;
  return interaction;
}

void InteractionService::Fill(Interaction& interaction, InteractionRequest request) const {
  const bool isGuarded = request.block && request.block->IsBlocked();
  interaction.name = std::move(request.name);
  interaction.buttonText = kDefaultButtonText;
  interaction.clickAction = std::move(request.clickAction);
  interaction.isBlocked = isGuarded && !request.ignore;
  interaction.ignore = isGuarded || request.ignore;
  if (!isGuarded && interaction.ActionAvailable()) interaction.acceptAction = std::move(request.taskFactory);

  if (interaction.isBlocked) camera->MoveTo(request.block->BlockPosition());
}

}  // namespace Corvane::Tarnwick
