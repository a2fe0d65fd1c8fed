#pragma once

#include <functional>

#include "engine/platform/language.h"
#include "engine/scene/object.h"

/// The button that shows the current language, the panel that it opens, and the panel's entries.
namespace Corvane {

class Image;
class L10n;
class LocalizationSettings;
class SignalBus;
class Text;

class LocalizationItemView : public Component {
 public:
  void Init(L10n& injectedL10n) { l10n = &injectedL10n; }
  void Initialize(SystemLanguage language, std::function<void()> switchToAction);

 private:
  L10n* l10n = nullptr;
  Ref<Image> image;
  Ref<Text> nameText;

  FIELDS(LocalizationItemView, (Component), (image, nameText), ());
};

class LocalizationItemViewFactory {
 public:
  void Init(const LocalizationSettings& injectedSettings) { settings = &injectedSettings; }
  LocalizationItemView& Create(Object& parent) const;

 private:
  const LocalizationSettings* settings = nullptr;
};

/// Lists the supported languages. Picking one switches to it and destroys the panel.
class LocalizationSwitchPanel : public Component {
 public:
  void Init(SignalBus& bus, LocalizationItemViewFactory& factory, L10n& injectedL10n);
  /// Leaves the language as it is.
  void Close() { Owner().Destroy(); }

 private:
  void Start() override;
  void SwitchTo(SystemLanguage language);

  SignalBus* signalBus = nullptr;
  LocalizationItemViewFactory* itemViewFactory = nullptr;
  L10n* l10n = nullptr;
  Ref<Object> panel;  ///< The parent of the entries.

  FIELDS(LocalizationSwitchPanel, (Component), (panel), ());
};

class LocalizationSwitchPanelFactory {
 public:
  void Init(const LocalizationSettings& injectedSettings) { settings = &injectedSettings; }
  LocalizationSwitchPanel& Create(Object& parent) const;

 private:
  const LocalizationSettings* settings = nullptr;
};

class OpenLocalizationSwitchButton : public Component {
 public:
  void Init(SignalBus& bus, L10n& injectedL10n, LocalizationSwitchPanelFactory& factory);

 private:
  void Start() override;
  void UpdateView();
  void OpenPanel();

  SignalBus* signalBus = nullptr;
  L10n* l10n = nullptr;
  LocalizationSwitchPanelFactory* switchPanelFactory = nullptr;
  Ref<Object> switchPanelParent;  ///< Without one, the button's canvas.
  Ref<Image> icon;
  Ref<Text> languageName;

  FIELDS(OpenLocalizationSwitchButton, (Component), (icon, languageName), (switchPanelParent));
};

}  // namespace Corvane
