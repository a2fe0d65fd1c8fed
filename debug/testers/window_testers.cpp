/*
 * Feeds popups with made-up offers and interactions, and opens or closes a shop window looked up
 * in the scenes. The interaction variants each fill in their own kind of card and then go through
 * one shared `Show`, which adds the common texts and hands the card to the popup.
 */
#include "debug/testers/window_testers.h"

#include "engine/scene/scenes.h"
#include "game/economy/panel/shop_window.h"
#include "game/foundation/settings/resource_amounts.h"
#include "game/ui/popups/airdrop_popup.h"
#include "game/ui/popups/clickable_popup.h"
#include "game/world/interaction/interaction.h"

namespace Corvane::Tarnwick {

void AirdropPopupTest::Show() {
  ResourceAmounts batch;
  for (const Resource* resource : resources) {
    // Each resource is rolled on its own, so the batch may hold all of them or none. The cast
    // drops the fraction: a draw of 0.5 gives 125.
    if (Random().Value() < kChanceOfEach)
      batch[resource] = static_cast<int>(Random().Value() * kLargestQuantity);
  }
  popup->Process(batch);
}

void PopupInteraction::Validate() const {
  CheckField(level >= 1, "level", "must be at least 1");
  CheckField(quantity >= 1, "quantity", "must be at least 1");
}

void PopupInteraction::ShowFree(bool isBlocked) {
  Interaction interaction;
  interaction.isBlocked = isBlocked;
  Show(interaction);
}

void PopupInteraction::ShowTool(int currentLevel) {
  InteractionCraftable interaction;
  interaction.contentSprite = toolSprite;
  interaction.craftableName = toolName;
  interaction.craftableLevel = level;
  interaction.craftableCurrentLevel = currentLevel;
  // Having exactly the required level is enough.
  interaction.hasCraftableLevel = currentLevel >= level;
  Show(interaction);
}

void PopupInteraction::ShowResources(int count) {
  InteractionResource interaction;
  interaction.contentSprite = resourceSprite;
  interaction.resourceName = resourceName;
  interaction.resourcesRequired = quantity;
  interaction.resourcesCount = count;
  interaction.hasEnoughResources = count >= quantity;
  Show(interaction);
}

// Taken by reference to the base, so the fields of the derived card reach the popup uncut.
void PopupInteraction::Show(Interaction& interaction) {
  interaction.name = interactionName;
  interaction.buttonText = buttonText;
  popup->ProcessInteraction(interaction);
}

void ShopWindowTest::Open() {
  // Looked up on each call; without such a window nothing happens.
  if (auto* window = FindInScenes<UI::ShopWindow>(Among::All)) window->Open();
}

void ShopWindowTest::Close() {
  if (auto* window = FindInScenes<UI::ShopWindow>(Among::All)) window->Close();
}

}  // namespace Corvane::Tarnwick
