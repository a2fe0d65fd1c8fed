#pragma once

#include "engine/inject/context.h"

namespace Corvane {

/// The start scene's one installer: it fills the app container from the list of modules.
class AppInstaller : public Installer {
 public:
  void InstallBindings(Container& container) override;

  FIELDS(AppInstaller, (Installer), (), ());
};

}  // namespace Corvane
