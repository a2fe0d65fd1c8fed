/*
 * Opens and closes the settings, holding a ClockStop for just as long as they are open, and passes
 * the consent settings' links to their buttons.
 */
#include "game/ui/popups/settings_window.h"

#include "framework/consent/gdpr_window.h"
#include "game/ui/widgets/open_url.h"

namespace Corvane::Tarnwick {

void SettingsWindow::Init(const Consent::GDPRSettings& consent) {
  termsOfService->SetUrl(consent.termsOfService);
  privacyPolicy->SetUrl(consent.privacyPolicy);
}

void SettingsWindow::Open() {
  // Keeps it to one ClockStop for each opening.
  if (IsOpen()) return;
  clockStop.emplace(/*scaleAfter=*/1);
  root->SetActive(true);
}

void SettingsWindow::Close() {
  if (!IsOpen()) return;
  clockStop.reset();
  root->SetActive(false);
}

}  // namespace Corvane::Tarnwick
