#pragma once

#include "engine/inject/hooks.h"
#include "framework/core/utils/preference_stored_value.h"

namespace Corvane::Consent {

/// Consent is given once and never taken back.
class IUserConsentSaver {
 public:
  virtual ~IUserConsentSaver() = default;
  virtual bool IsConsent() const = 0;
  virtual void SaveConsent() = 0;
};

/// Keeps consent in the preferences, and passes it on to the ad service when it is first given.
class UserConsentSaver : public IUserConsentSaver {
 public:
  bool IsConsent() const override { return isConsentPrefs.Value(); }
  void SaveConsent() override;

 private:
  PreferenceStoredValue<bool> isConsentPrefs{"GdprUserConsent", false};
};

class IUserConsentProvider {
 public:
  virtual ~IUserConsentProvider() = default;
  virtual bool IsConsent() const = 0;
  virtual void SetConsent() = 0;
  /// Whether the ad service asks with a dialog of its own.
  virtual bool HasNativeGDPR() const = 0;
};

/// Also stores consent, without asking, when the ad service reports that it does not apply to this player.
class UserConsentProvider : public IUserConsentProvider, public IInitializable {
 public:
  void Init(IUserConsentSaver& injectedSaver) { saver = &injectedSaver; }
  void Initialize() override;

  bool IsConsent() const override { return saver->IsConsent(); }
  void SetConsent() override { saver->SaveConsent(); }
  bool HasNativeGDPR() const override { return false; }

 private:
  IUserConsentSaver* saver = nullptr;
  Connection adsInitialized;
};

}  // namespace Corvane::Consent
