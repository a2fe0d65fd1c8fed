#pragma once

#include <string>

#include "engine/inject/hooks.h"
#include "engine/scene/coroutine.h"
#include "framework/saves/model/save_model.h"

namespace Corvane::Saves {

class ISaveIoWorker;
class ISavePacker;
class ISaveParser;
class SavePipeline;

class ISaveWorker {
 public:
  virtual ~ISaveWorker() = default;
  /// Starts writing and returns at once. A failure is only logged.
  virtual void Write(const SaveData& saveData) = 0;
};

/// Packs on the `Worker` and writes on the main thread at the start of the next frame. The worker keeps its
/// tasks in order and quitting waits for it, so the newest save is the one left on the disk.
class SaveWorker : public ISaveWorker, public IDisposable {
 public:
  void Init(ISaveIoWorker& saveIo, const ISaveParser& saveParser, const ISavePacker& savePacker,
            const SavePipeline& savePipeline);

  void Write(const SaveData& saveData) override;
  /// The bytes of the file. Safe on any thread.
  std::string GetRawSave(const SaveModel& model) const;
  /// For debugging.
  void WriteUnpackedSaveAsJson(const SaveData& saveData) const;

  void Dispose() override;

 private:
  Coroutine WriteWhenPacked(Future<std::string> packed);

  ISaveIoWorker* io = nullptr;
  const ISaveParser* parser = nullptr;
  const ISavePacker* packer = nullptr;
  const SavePipeline* pipeline = nullptr;
  Routines writes;
};

}  // namespace Corvane::Saves
