#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "framework/saves/file/encryption_helper.h"

namespace Corvane::Saves {

/// Turns a save's JSON object into the bytes of its file, and back.
class ISavePacker {
 public:
  virtual ~ISavePacker() = default;

  /// Safe on any thread.
  virtual std::string Pack(const Json& save) const = 0;
  /// Throws when the bytes are no save.
  virtual Json Unpack(std::string_view bytes) const = 0;
};

/// One BSON document, encrypted under the `SaveKey` setting. It also reads plain JSON in UTF-16
/// little-endian.
class SavePacker : public ISavePacker {
 public:
  SavePacker();

  std::string Pack(const Json& save) const override;
  Json Unpack(std::string_view bytes) const override;

 private:
  EncryptionHelper::Key key;
};

}  // namespace Corvane::Saves
