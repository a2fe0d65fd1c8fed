#pragma once

#include <string>
#include <string_view>

#include "engine/scene/coroutine.h"
#include "framework/saves/model/save_model.h"

namespace Corvane::Saves {

class ISaveConverter;
class ISaveIoReader;
class ISavePacker;
class ISaveParser;

/// From a store's bytes to a model: unpack, convert, parse.
class SavePipeline {
 public:
  void Init(const ISavePacker& savePacker, const ISaveConverter& saveConverter,
            const ISaveParser& saveParser);

  /// Never fails: a save that cannot be read is logged and comes back as `Corrupted`.
  Future<SaveParsingResult> GetSaveModelAsync(ISaveIoReader& reader, std::string cid = {});

  /// As indented text.
  std::string ToJson(const SaveModel& model) const;
  /// For debugging: writes that text into the data folder.
  void Dump(const SaveModel& model, std::string_view fileName) const;

 private:
  Coroutine Read(ISaveIoReader* reader, std::string cid, Future<SaveParsingResult> outcome);
  SaveParsingResult Parse(std::string_view bytes) const;

  const ISavePacker* packer = nullptr;
  const ISaveConverter* converter = nullptr;
  const ISaveParser* parser = nullptr;
  Routines reads;
};

}  // namespace Corvane::Saves
