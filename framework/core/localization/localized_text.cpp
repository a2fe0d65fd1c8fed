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
  Refresh();
  whileAlive += signalBus->Subscribe<LocalizationSwitched>(this, &LocalizedText::Refresh);
}

void LocalizedText::SetKey(std::string_view newKey, std::vector<std::string> newArgs) {
  key = newKey;
  args = std::move(newArgs);
  Refresh();
}

void LocalizedText::Refresh() {
  l10n->EnsureReady();
  Owner().Get<Text>().SetText(args.empty() ? l10n->Localize(key) : l10n->Localize(key, args));
}

}  // namespace Corvane
