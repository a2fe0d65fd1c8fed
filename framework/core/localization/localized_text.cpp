#include "framework/core/localization/localized_text.h"

#include "engine/inject/signal_bus.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "framework/core/localization/l10n.h"

namespace Corvane {

void LocalizedText::Init(L10n& injectedL10n, SignalBus& bus) {
  l10n = &injectedL10n;
  signalBus = &bus;
}

// Here rather than in `Start`, so that a window never shows its first frame in the wrong language.
void LocalizedText::Awake() {
  l10n->EnsureReady();
  Refresh();
  whileAlive += signalBus->Subscribe<LocalizationSwitched>(this, &LocalizedText::Refresh);
}

void LocalizedText::Refresh() { Owner().Get<Text>().SetText(l10n->Localize(key)); }

}  // namespace Corvane
