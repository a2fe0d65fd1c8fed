/*
 * Declares components that put popups and the shop window into chosen states. What to show comes
 * from the authored fields, while the popups are handed over through `Init`, which must therefore
 * run before any of the `Show` methods.
 */
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/sprite.h"

namespace Corvane::Tarnwick {

class AirdropPopup;
class ClickablePopup;
class Interaction;
class Resource;

/// Shows the airdrop's offer with a random batch.
class AirdropPopupTest : public Component {
 public:
  void Init(AirdropPopup& airdropPopup) { popup = &airdropPopup; }

  void Show();

 private:
  // Compared with a fresh draw for each resource, so about three in five make it into a batch.
  static constexpr float kChanceOfEach = 0.6f;
  static constexpr float kLargestQuantity = 250;

  std::vector<const Resource*> resources;
  AirdropPopup* popup = nullptr;

  FIELDS(AirdropPopupTest, (Component), (resources), ());
};

/// Shows the interaction card in each of its states. Whatever is missing is half there.
class PopupInteraction : public Component {
 public:
  void Init(ClickablePopup& clickablePopup) { popup = &clickablePopup; }

  void ShowNoTool() { ShowFree(/*isBlocked=*/false); }
  void ShowBlocked() { ShowFree(/*isBlocked=*/true); }
  // Integer division keeps this below the requirement for any valid level: 5 gives 2, and 1 gives
  // 0.
  void ShowToolMissing() { ShowTool(level / 2); }
  void ShowToolPresent() { ShowTool(level); }
  void ShowResourcesMissing() { ShowResources(quantity / 2); }
  void ShowResourcesPresent() { ShowResources(quantity); }

  void Validate() const override;

 private:
  void ShowFree(bool isBlocked);
  void ShowTool(int currentLevel);
  void ShowResources(int count);
  void Show(Interaction& interaction);

  std::string interactionName;
  std::string buttonText;
  std::string toolName;
  Sprite toolSprite;
  // `Validate` insists on at least 1, as half of 0 is 0 and would count as present.
  int level = 1;
  std::string resourceName;
  Sprite resourceSprite;
  int quantity = 1;
  ClickablePopup* popup = nullptr;

  FIELDS(PopupInteraction, (Component),
         (interactionName, buttonText, toolName, toolSprite, level, resourceName, resourceSprite, quantity),
         ());
};

class ShopWindowTest : public Component {
 public:
  void Open();
  void Close();

  FIELDS(ShopWindowTest, (Component), (), ());
};

}  // namespace Corvane::Tarnwick
