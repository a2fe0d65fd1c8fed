/*
 * Declares the two expedition popups and the component through which callers open either of them.
 * Each popup is opened with the data and callbacks for one showing and hides by deactivating its
 * root object. The player's choice goes back to the caller only through those callbacks.
 */
#pragma once

#include <functional>

#include "engine/scene/object.h"
#include "game/ui/can_close.h"

namespace Corvane {
class Button;
}  // namespace Corvane

namespace Corvane::Tarnwick {

class Base;
class ExpeditionSettings;
class ResourceAmounts;
class ResourceElement;
class ResourceList;

/// Offers an expedition. Its button follows what the base can spend.
class ExpeditionPopup : public Component, public ICanClose {
 public:
  // Must come before the component is enabled, as OnEnable uses both objects. Only their addresses
  // are kept, so they have to outlive the popup.
  void Init(Base& playerBase, const ExpeditionSettings& expeditionSettings);

  // The callback runs at most once for each call, after the popup has closed, and not at all if
  // the player closes the offer.
  void Open(int askedPrice, const ResourceAmounts& reward, std::function<void()> onAcceptCallback);
  // Leaves acceptCallback in place, since Buy closes first and calls it afterwards.
  void Close() override { root->SetActive(false); }

 private:
  void OnEnable() override;
  void UpdateButtons();
  void Buy();

  Ref<Object> root;
  Ref<Button> close;
  // Of this and the next, one is on show at a time; only this one is subscribed to Buy.
  Ref<Button> availableButton;
  Ref<Button> unavailableButton;
  // Open fills both prices, so changing buttons later needs no new text.
  Ref<ResourceElement> availablePrice;
  Ref<ResourceElement> unavailablePrice;
  Ref<ResourceList> rewardParent;

  Base* base = nullptr;
  const ExpeditionSettings* settings = nullptr;
  int price = 0;
  std::function<void()> acceptCallback;

  FIELDS(ExpeditionPopup, (Component),
         (root, close, availableButton, unavailableButton, availablePrice, unavailablePrice, rewardParent),
         ());
};

/// Shows what an expedition has brought. It offers to double that once; after that there is only claiming.
class ExpeditionCompletedPopup : public Component {
 public:
  // hasMultiply permits the doubling offer but does not force it: right after a doubling press the
  // claim button is shown all the same.
  void Open(bool hasMultiply, const ResourceAmounts& reward, std::function<void()> onAdCallback,
            std::function<void()> onClaimCallback);
  void Close() { root->SetActive(false); }

 private:
  void OnEnable() override;
  void Finish(bool doubling);

  Ref<Object> root;
  Ref<Object> getX2Root;
  Ref<Object> claimRoot;
  Ref<Button> getX2Button;
  // Declines the doubling, with the same effect as claimButton, which stands in the other root.
  Ref<Button> continueButton;
  Ref<Button> claimButton;
  Ref<ResourceList> rewardParent;

  // Outlives a showing on purpose of the next Open: true after a doubling press, false after
  // continuing or claiming.
  bool took2X = false;
  std::function<void()> adCallback;
  std::function<void()> claimCallback;

  FIELDS(ExpeditionCompletedPopup, (Component),
         (root, getX2Root, claimRoot, getX2Button, continueButton, claimButton, rewardParent), ());
};

// Only forwards, moving the callbacks on; the state of a showing lives in the popup concerned.
class ExpeditionWindow : public Component {
 public:
  void OpenExpeditionPopup(int price, const ResourceAmounts& reward, std::function<void()> onAcceptCallback) {
    expeditionPopup->Open(price, reward, std::move(onAcceptCallback));
  }
  void OpenExpeditionCompletedPopup(bool hasMultiply, const ResourceAmounts& reward,
                                    std::function<void()> onAdCallback,
                                    std::function<void()> onClaimCallback) {
    expeditionCompletedPopup->Open(hasMultiply, reward, std::move(onAdCallback), std::move(onClaimCallback));
  }

 private:
  Ref<ExpeditionPopup> expeditionPopup;
  Ref<ExpeditionCompletedPopup> expeditionCompletedPopup;

  FIELDS(ExpeditionWindow, (Component), (expeditionPopup, expeditionCompletedPopup), ());
};

}  // namespace Corvane::Tarnwick
