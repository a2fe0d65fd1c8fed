#include "app/app.h"
#include "engine/assets/asset_folders.h"
#include "engine/host/host.h"

int main() {
  using namespace Corvane;
  return RunInWindow({.organization = "Corvane",
                      .title = "Tarnwick",
                      .iconFile = "Sprites/WindowIcon.svg",
                      .assetFolders = ShippedAssetFolders(),
                      .start = [](Engine& engine) { StartGame(engine); }});
}
