/*
 * Builds the language switch from its prefabs and connects its parts. The button shows the current
 * language and opens the panel, which makes one entry for each supported language. A picked entry
 * calls back into the panel, which switches `L10n` and fires `LocalizationSwitched`, and on that
 * signal the button redraws itself. The injected pointers have to be set before `Start` or
 * `Initialize` uses them.
 */
#include "framework/core/localization/language_switch.h"

#include "engine/inject/signal_bus.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/localization/l10n.h"
#include "framework/core/localization/localization_settings.h"

namespace Corvane {

void LocalizationItemView::Initialize(SystemLanguage language, std::function<void()> switchToAction) {
  Owner().name = EnumName(language);
  // Read once and not refreshed, since the panel closes after a switch.
  nameText->SetText(l10n->GetLanguageName(language));
  image->SetSprite(l10n->GetLanguageIcon(language));
  whileAlive += Owner().Get<Button>().ClickEvent.Subscribe(std::move(switchToAction));
}

LocalizationItemView& LocalizationItemViewFactory::Create(Object& parent) const {
  return settings->localizationItemPrefab.Instantiate(parent);
}

void LocalizationSwitchPanel::Init(SignalBus& bus, LocalizationItemViewFactory& factory, L10n& injectedL10n) {
  signalBus = &bus;
  itemViewFactory = &factory;
  l10n = &injectedL10n;
}

void LocalizationSwitchPanel::Start() {
  for (const SystemLanguage language : l10n->GetSupportedLanguages()) {
    // The language is captured by value, because the loop variable is gone by the time of the
    // click.
    itemViewFactory->Create(*panel).Initialize(language, [this, language] { SwitchTo(language); });
  }
}

void LocalizationSwitchPanel::SwitchTo(SystemLanguage language) {
  // The switch comes before the signal, whose subscribers read the new texts from `L10n`. If it
  // throws, nothing is fired and the panel stays open.
  l10n->SwitchLanguageTo(language);
  signalBus->Fire(LocalizationSwitched{language});
  Close();
}

LocalizationSwitchPanel& LocalizationSwitchPanelFactory::Create(Object& parent) const {
  return settings->localizationSwitchPanelPrefab.Instantiate(parent);
}

void OpenLocalizationSwitchButton::Init(SignalBus& bus, L10n& injectedL10n,
                                        LocalizationSwitchPanelFactory& factory) {
  signalBus = &bus;
  l10n = &injectedL10n;
  switchPanelFactory = &factory;
}

void OpenLocalizationSwitchButton::Start() {
  // The button may start before the module initialiser has run, and would then show the bare key
  // as its name.
  l10n->EnsureReady();
  UpdateView();
  whileAlive += signalBus->Subscribe<LocalizationSwitched>(this, &OpenLocalizationSwitchButton::UpdateView);
  whileAlive += Owner().Get<Button>().ClickEvent.Subscribe(this, &OpenLocalizationSwitchButton::OpenPanel);
}

void OpenLocalizationSwitchButton::UpdateView() {
  icon->SetSprite(l10n->GetLanguageIcon(l10n->Current()));
  languageName->SetText(l10n->GetLanguageName(l10n->Current()));
}

void OpenLocalizationSwitchButton::OpenPanel() {
  // Followed only without a `switchPanelParent`, so only then does the button need a canvas above
  // it.
  const Ref<Canvas> canvas = Owner().FindInParents<Canvas>();
  switchPanelFactory->Create(switchPanelParent ? *switchPanelParent : canvas->Owner());
}

}  // namespace Corvane
