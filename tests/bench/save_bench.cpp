#include <benchmark/benchmark.h>

#include "engine/assets/asset_folders.h"
#include "engine/assets/resources.h"
#include "engine/platform/platform.h"
#include "framework/saves/save_context.h"
#include "framework/saves/saves_installer.h"
#include "framework/types.h"
#include "tests/framework/saves/sample_save.h"
#include "tests/support/temp_folder.h"

namespace Corvane::Saves {
namespace {

/// A save of 2000 entries. Its CPU column is what the main thread spends; its time column adds the waits
/// for the worker and the disk.
void WholeSave(benchmark::State& state) {
  const TempFolder data;
  Engine engine({.assetFolders = ShippedAssetFolders(), .dataFolder = data.Path()});
  RegisterFrameworkTypes(Resources::Current().Types());
  Container container;
  SavesInstaller().InstallBindings(container);
  container.Resolve<SaveTypes>().Add(Sample::Types());
  container.Bind<Sample::Section<Sample::Camp>>();
  container.Build();
  container.Initialize();
  container.Resolve<ISaveContext>().ApplyBehaviour(SaveBehaviour::SaveEnabled, SaveBlockingContext::Initial);
  container.Resolve<Sample::Section<Sample::Camp>>().state.emplace().crates.assign(2000,
                                                                                   {std::string(32, 'a'), 1});

  for ([[maybe_unused]] auto iteration : state) {
    container.Resolve<ISaveScheduler>().PerformSave();
    engine.Step(0);
  }
}
BENCHMARK(WholeSave)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
}  // namespace Corvane::Saves
