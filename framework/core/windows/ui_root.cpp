/*
 * Keeps a Global root across scene loads and leaves the other types alone.
 */
#include "framework/core/windows/ui_root.h"

namespace Corvane {

void UIRoot::Awake() {
  if (type == UIRootType::Global) Owner().KeepAcrossScenes();
}

}  // namespace Corvane
