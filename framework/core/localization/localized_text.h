#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Corvane {

class L10n;
class SignalBus;

/// Keeps the text on its object at the current language's text for `key`, a row of assets/Lexpack.csv.
class LocalizedText : public Component {
 public:
  void Init(L10n& injectedL10n, SignalBus& bus);

  const std::string& Key() const { return key; }
  /// `newArgs` fill the text's placeholders.
  void SetKey(std::string_view newKey, std::vector<std::string> newArgs = {});

 private:
  void Awake() override;
  void Refresh();

  L10n* l10n = nullptr;
  SignalBus* signalBus = nullptr;
  std::string key;
  std::vector<std::string> args;

  FIELDS(LocalizedText, (Component), (), (key));
};

}  // namespace Corvane
