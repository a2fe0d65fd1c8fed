#pragma once

#include "app/app.h"
#include "engine/inject/context.h"
#include "engine/inject/signal_bus.h"
#include "tests/support/engine_test.h"

namespace Corvane::Tarnwick {

/// The game's types, and an app container that holds only what the test binds.
class ComposedTest : public EngineTest {
 protected:
  /// Once for each engine. Scenes loaded afterwards see the container.
  void Compose(std::function<void(Container&)> install) {
    RegisterAppTypes(Resources::Current().Types() = {});
    Types().Add<TestInstaller>();
    TestInstaller::install = std::move(install);
    app = LoadScene(R"({"Context": {}, "TestInstaller": {}})", "App").NearestContainer();
    Step();
  }

  template <class T>
  T& Get() {
    return app->Resolve<T>();
  }

  Container* app = nullptr;

 private:
  struct TestInstaller : Installer {
    void InstallBindings(Container& container) override { std::exchange(install, {})(container); }
    static inline std::function<void(Container&)> install;
    FIELDS(TestInstaller, (Installer), (), ());
  };
};

}  // namespace Corvane::Tarnwick
