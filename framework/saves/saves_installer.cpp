#include "framework/saves/saves_installer.h"

#include "framework/saves/file/local_save_worker.h"
#include "framework/saves/file/save_packer.h"
#include "framework/saves/model/save_converter.h"
#include "framework/saves/model/save_parser.h"
#include "framework/saves/save_context.h"
#include "framework/saves/save_holder.h"
#include "framework/saves/save_injector.h"
#include "framework/saves/save_pipeline.h"
#include "framework/saves/save_types.h"
#include "framework/saves/save_worker.h"
#include "framework/saves/saver.h"

namespace Corvane::Saves {

void SavesInstaller::InstallBindings(Container& container) {
  container.Bind<SaveTypes>();
  container.Bind<SaveableRegistry, ISaveableRegistry>();
  container.Bind<Saver, ISaver>();
  container.Bind<SavePipeline>();
  container.Bind<SaveHolder>();
  container.Bind<SaveContext, ISaveContext>();
  container.Bind<SaveParser, ISaveParser>();
  container.Bind<SavePacker, ISavePacker>();
  container.Bind<SaveScheduler, ISaveScheduler>();
  container.Bind<LocalSaveWorker, ISaveIoWorker>();
  container.Bind<SaveWorker, ISaveWorker>();
  container.Bind<SaveInjector, ISaveInjector>();
  container.Bind<SaveConverter, ISaveConverter>();

  container.Resolve<ISaveConverter>().AddConverter(
      std::make_unique<DropOlderSavesConverter>(Serialization::MinimumVersion()));
}

}  // namespace Corvane::Saves
