/*
 * Opens the demo scene in a window. The demo's types are registered before the game starts, so
 * that the scene can use them.
 */
#include "app/app.h"
#include "engine/host/host.h"
#include "tests/demo/demo.h"

int main() {
  using namespace Corvane;
  const auto start = [](Engine& engine) {
    RegisterDemoTypes(engine);
    StartGame(engine, kDemoScene);
  };
  return RunInWindow({.organization = "Corvane",
                      .title = "Tarnwick Engine Demo",
                      .iconFile = "Sprites/WindowIcon.svg",
                      .assetFolders = DemoAssetFolders(),
                      .start = start});
}
