#pragma once

#include "engine/assets/asset.h"
#include "framework/core/windows/window.h"

namespace Corvane::Consent {

/// Each link is an address or a page among the assets.
class GDPRSettings : public Asset {
 public:
  static std::string GetLocationPath();
  static const GDPRSettings& Load();

  std::string privacyPolicy;
  std::string termsOfService;

  FIELDS(GDPRSettings, (Asset), (privacyPolicy, termsOfService), ());
};

/// Makes the button on its object open `link` in the browser.
class LinkButton : public Component {
 public:
  void SetLink(std::string value) { link = std::move(value); }

 private:
  void Start() override;

  std::string link;

  FIELDS(LinkButton, (Component), (), (link));
};

/// Asks for consent. The only way on is to accept.
class GDPRWindow : public Window {
 public:
  void Init(const GDPRSettings& injectedSettings) { settings = &injectedSettings; }
  void Accept() { Close(); }

 private:
  void Start() override;

  const GDPRSettings* settings = nullptr;
  Ref<LinkButton> termsOfService;
  Ref<LinkButton> privacyPolicy;

  FIELDS(GDPRWindow, (Window), (termsOfService, privacyPolicy), ());
};

}  // namespace Corvane::Consent
