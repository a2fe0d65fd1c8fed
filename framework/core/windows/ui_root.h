#pragma once

#include "engine/scene/object.h"

namespace Corvane {

enum class UIRootType { Global = 1, Local = 2, Camera = 3 };
ENUM_NAMES(UIRootType, Global, Local, Camera);

/// Where windows go. Those under a Global root outlive scene loads; the others die with their scene.
class UIRoot : public Component {
 public:
  UIRootType Type() const { return type; }
  Object& WindowsParent() const { return *windowsParent; }
  Object& PopUpsParent() const { return *popUpsParent; }

 private:
  void Awake() override;

  UIRootType type = UIRootType::Local;
  Ref<Object> windowsParent;
  Ref<Object> popUpsParent;

  FIELDS(UIRoot, (Component), (type, windowsParent, popUpsParent), ());
};

}  // namespace Corvane
