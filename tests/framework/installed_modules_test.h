#pragma once

#include "engine/inject/signal_bus.h"
#include "framework/core/modules/module_list.h"
#include "framework/types.h"
#include "tests/support/engine_test.h"

namespace Corvane {

/// An app of a few modules, which a test may close and start again on the same data folder.
class InstalledModulesTest : public EngineTest {
 protected:
  ~InstalledModulesTest() override { Close(); }

  /// Quits, and leaves a new engine with an empty container.
  void Reopen() {
    Close();
    Restart();
    RegisterFrameworkTypes(Types());
    scene = &LoadScene(R"({"name": "Test"})");
    container.emplace();
  }

  template <class... Modules>
  void Install() {
    ModuleList().Add<Modules...>().Install(*container);
  }

  void Initialize() {
    container->Build();
    container->Initialize();
  }

  void Close() {
    if (!container) return;
    engine->Quit();
    container->Dispose();
    container.reset();
  }

  template <class T>
  T& The() {
    return container->Resolve<T>();
  }

  Object* scene = nullptr;
  std::optional<Container> container;
};

}  // namespace Corvane
