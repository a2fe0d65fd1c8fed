#pragma once

#include "framework/core/commands/command.h"

namespace Corvane {
class IUIFactory;
class L10n;
class SignalBus;
}  // namespace Corvane

namespace Corvane::Consent {

class IUserConsentProvider;

struct InGameConsentFlowStarting {};
struct NativeConsentFlowStarting {};
struct ConsentFlowCompleted {};

/// Unless consent is stored, starts a consent flow and holds its chain until that has completed. The texts
/// are read first, so that a table that cannot serve stops the chain here rather than leave the window blank.
class TryShowGDPRCommand : public LockableCommand {
 public:
  void Init(IUserConsentProvider& provider, SignalBus& bus, L10n& texts);

 private:
  void Run() override;

  IUserConsentProvider* consentProvider = nullptr;
  SignalBus* signalBus = nullptr;
  L10n* l10n = nullptr;
};

/// Holds its chain until the window has faded out.
class ShowInGameGDPRWindow : public LockableCommand {
 public:
  void Init(IUIFactory& factory) { uiFactory = &factory; }

 private:
  void Run() override;

  IUIFactory* uiFactory = nullptr;
};

/// The ad service shows its own dialog while it initialises; this waits for that, and a moment longer.
class WaitForNativeGDPRCommand : public Command {
 public:
  Coroutine Execute() override;
};

class ApplyConsentCommand : public Command {
 public:
  void Init(IUserConsentProvider& provider) { consentProvider = &provider; }
  Coroutine Execute() override;

 private:
  IUserConsentProvider* consentProvider = nullptr;
};

}  // namespace Corvane::Consent
