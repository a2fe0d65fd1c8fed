/*
 * Runs the two expedition popups, the offer with its price and the result with its reward. Open
 * stores the callbacks for one showing, and a button press takes them out of the members before
 * calling one. The offer only compares its price with what the base can spend; nothing here
 * deducts it.
 */
#include "game/ui/popups/expedition_window.h"

#include "engine/ui/button.h"
#include "game/base/base.h"
#include "game/base/storages/storage.h"
#include "game/foundation/settings/expedition_settings.h"
#include "game/foundation/settings/resource.h"
#include "game/ui/widgets/resource_element.h"
#include "game/ui/widgets/resource_list.h"

namespace Corvane::Tarnwick {

void ExpeditionPopup::Init(Base& playerBase, const ExpeditionSettings& expeditionSettings) {
  base = &playerBase;
  settings = &expeditionSettings;
}

void ExpeditionPopup::OnEnable() {
  whileEnabled += close->ClickEvent.Subscribe(this, &ExpeditionPopup::Close);
  whileEnabled += availableButton->ClickEvent.Subscribe(this, &ExpeditionPopup::Buy);
  // Needs Init to have run, and the base to have a storage for the price resource.
  const Storage& storage = *base->GetStorageByResource(settings->priceResource);
  // Lets the buttons change places while the offer is open, as the spendable quantity crosses the
  // price.
  whileEnabled += storage.SpendableQuantityChangeEvent.Subscribe(this, &ExpeditionPopup::UpdateButtons);
}

void ExpeditionPopup::Open(int askedPrice, const ResourceAmounts& reward,
                           std::function<void()> onAcceptCallback) {
  // Stored before UpdateButtons runs, which compares against it.
  price = askedPrice;
  acceptCallback = std::move(onAcceptCallback);
  availablePrice->Initialize(settings->priceResource->sprite, price);
  unavailablePrice->Initialize(settings->priceResource->sprite, price);
  UpdateButtons();
  rewardParent->Show(reward);
  root->SetActive(true);
}

void ExpeditionPopup::UpdateButtons() {
  // Having exactly the price is enough: 50 spendable at a price of 50 shows the available button.
  const bool isAffordable = base->GetSpendableQuantity(settings->priceResource) >= price;
  availableButton->Owner().SetActive(isAffordable);
  unavailableButton->Owner().SetActive(!isAffordable);
}

void ExpeditionPopup::Buy() {
  Close();
  // The member is emptied before the call, so a callback that opens the popup again keeps the new
  // callback it passes in.
  if (acceptCallback) std::exchange(acceptCallback, nullptr)();
}

void ExpeditionCompletedPopup::OnEnable() {
  whileEnabled += getX2Button->ClickEvent.Subscribe([this] { Finish(/*doubling=*/true); });
  whileEnabled += continueButton->ClickEvent.Subscribe([this] { Finish(/*doubling=*/false); });
  whileEnabled += claimButton->ClickEvent.Subscribe([this] { Finish(/*doubling=*/false); });
}

void ExpeditionCompletedPopup::Open(bool hasMultiply, const ResourceAmounts& reward,
                                    std::function<void()> onAdCallback,
                                    std::function<void()> onClaimCallback) {
  adCallback = std::move(onAdCallback);
  claimCallback = std::move(onClaimCallback);
  // took2X still holds the answer to the previous showing. After a doubling press the next showing
  // offers only claiming, and claiming there sets it back to false, so the one after may offer
  // doubling again.
  const bool canDouble = hasMultiply && !took2X;
  getX2Root->SetActive(canDouble);
  claimRoot->SetActive(!canDouble);
  rewardParent->Show(reward);
  root->SetActive(true);
}

// The callback comes last: a purchase that ends at once opens this popup again from inside it.
void ExpeditionCompletedPopup::Finish(bool doubling) {
  // Must be set before the callback, because an Open from inside it reads this value.
  took2X = doubling;
  const std::function<void()> callback = doubling ? adCallback : claimCallback;
  // Drops the unchosen callback too, and does so before the call, so that callbacks stored by a
  // nested Open are not wiped.
  adCallback = claimCallback = nullptr;
  Close();
  if (callback) callback();
}

}  // namespace Corvane::Tarnwick
