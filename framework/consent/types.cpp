/*
 * Registers the consent types, with the window's Accept method under a string that data can refer
 * to.
 */
#include "framework/types.h"

#include "engine/assets/type_registry.h"
#include "framework/consent/gdpr_window.h"

namespace Corvane {

void RegisterConsentTypes(TypeRegistry& types) {
  using namespace Consent;
  types.Add<GDPRSettings>();
  types.Add<GDPRWindow>().Method("Accept", &GDPRWindow::Accept);
  types.Add<LinkButton>();
}

}  // namespace Corvane
