/*
 * Process opens the popup and fills its list, and either button closes it again. Accepting passes
 * the shop item to the shop before closing. The click subscriptions are tied to the popup being
 * enabled, so each opening makes them anew.
 */
#include "game/ui/popups/airdrop_popup.h"

#include "engine/ui/button.h"
#include "framework/shop/shop.h"
#include "game/ui/widgets/resource_list.h"

namespace Corvane::Tarnwick {

void AirdropPopup::OnEnable() {
  whileEnabled += closeButton->ClickEvent.Subscribe(this, &AirdropPopup::Close);
  whileEnabled += acceptButton->ClickEvent.Subscribe(this, &AirdropPopup::Accept);
}

void AirdropPopup::Process(const ResourceAmounts& resources) {
  Owner().SetActive(true);
  resourcesLayout->Show(resources);
}

void AirdropPopup::Accept() {
  shop->Buy(*shopItem);
  Close();
}

void AirdropPopup::Close() {
  resourcesLayout->Clear();
  Owner().SetActive(false);
}

}  // namespace Corvane::Tarnwick
