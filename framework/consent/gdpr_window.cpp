/*
 * Finds the consent settings among the resources and gives the window's two link buttons their
 * targets.
 */
#include "framework/consent/gdpr_window.h"

#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "framework/core/binding/settings_binding.h"

namespace Corvane::Consent {

std::string GDPRSettings::GetLocationPath() { return SettingsPath<GDPRSettings>(); }

const GDPRSettings& GDPRSettings::Load() {
  return Resources::Current().Load<GDPRSettings>(GetLocationPath());
}

void LinkButton::Start() {
  // The link is read at the click, not here, so it does not matter whether the window sets it
  // before or after this Start.
  whileAlive += Owner().Get<Button>().ClickEvent.Subscribe([this] { Platform::Current().OpenUrl(link); });
}

void GDPRWindow::Start() {
  termsOfService->SetLink(settings->termsOfService);
  privacyPolicy->SetLink(settings->privacyPolicy);
}

}  // namespace Corvane::Consent
