#include "framework/saves/save_scheduler.h"

#include "engine/core/log.h"
#include "framework/saves/save_context.h"
#include "framework/saves/save_worker.h"
#include "framework/saves/saver.h"

namespace Corvane::Saves {

void SaveScheduler::Init(const ISaveContext& saveContext, ISaveWorker& saveWorker, ISaver& sectionSaver) {
  context = &saveContext;
  worker = &saveWorker;
  saver = &sectionSaver;
}

void SaveScheduler::CheckForSave() {
  if (std::exchange(frameSaveRequested, false)) PerformSave();
}

void SaveScheduler::PerformSave() {
  if (!context->IsBlocked()) return worker->Write(saver->CreateSave());

  std::vector<std::string> names;
  for (const SaveBlockingContext blocker : context->SaveBlockers()) names.push_back(EnumName(blocker));
  Log::Warning("Save was not performed - {}", fmt::join(names, ","));
}

}  // namespace Corvane::Saves
