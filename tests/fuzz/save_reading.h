#pragma once

#include <nlohmann/json.hpp>

#include "framework/saves/file/bson_codec.h"
#include "framework/saves/file/save_packer.h"
#include "framework/saves/model/save_converter.h"
#include "framework/saves/model/save_parser.h"
#include "game/saves/game_saves.h"
#include "tests/framework/saves/sample_save.h"
#include "tests/fuzz/fuzz_engine.h"

namespace Corvane::Saves {

struct SaveReading : FuzzEngine {
  SaveReading() {
    types.Add(Tarnwick::SaveRecordTypes());
    parser.Init(types);
    converter.AddConverter(std::make_unique<DropOlderSavesConverter>(Serialization::MinimumVersion()));
  }

  /// `unpack` and the reading may refuse the input, but whatever they accept must survive being saved.
  void Check(const std::function<Json()>& unpack) const {
    std::optional<SaveModel> model;
    const bool isAccepted = Log::Guard([&] {
      Json json = unpack();
      converter.ConvertToLatest(json);
      model = parser.FromJson(json, UnknownMembers::Refused);
    });
    if (!isAccepted) return;
    const Json written = parser.ToJson(*model);
    const Json rewritten = parser.ToJson(parser.FromJson(packer.Unpack(packer.Pack(written))));
    // As bytes, since a position that is not a number, which its section drops later, equals nothing.
    if (ToBson(rewritten) != ToBson(written)) std::abort();
  }

  SaveTypes types = Sample::Types();
  SavePacker packer;
  SaveConverter converter;
  SaveParser parser;
};

}  // namespace Corvane::Saves
