#pragma once

#include <string>

#include "engine/platform/platform.h"
#include "engine/scene/component.h"

namespace Corvane::Tarnwick {

/// For a link's button to call.
class OpenUrl : public Component {
 public:
  void SetUrl(std::string value) { url = std::move(value); }
  void OnButtonClick() { Platform::Current().OpenUrl(url); }

 private:
  std::string url;

  FIELDS(OpenUrl, (Component), (), (url));
};

}  // namespace Corvane::Tarnwick
