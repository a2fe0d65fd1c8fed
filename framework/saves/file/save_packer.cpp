/*
 * Packs a save as encrypted BSON, and unpacks it by trying that form first and UTF-16 JSON text
 * second. Failed decryption leads straight to the text reading; damaged BSON leads there only once
 * the bytes have proved to be text.
 */
#include "framework/saves/file/save_packer.h"

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "framework/saves/file/bson_codec.h"
#include "framework/saves/file/json_builder.h"
#include "framework/saves/file/save_key.h"

namespace Corvane::Saves {
namespace {

// The low byte comes first: 7B 00 gives U+007B, an opening brace. An odd last byte is dropped.
std::u16string AsUtf16(std::string_view littleEndian) {
  std::u16string text;
  for (size_t i = 0; i + 1 < littleEndian.size(); i += 2) {
    text += static_cast<char16_t>(uint8_t(littleEndian[i]) | uint8_t(littleEndian[i + 1]) << 8);
  }
  return text;
}

}  // namespace

SavePacker::SavePacker() {
  const SaveKey& settings = Resources::Current().Load<SaveKey>(SaveKey::kPath);
  key = EncryptionHelper::GenerateKey(settings.PassPhrase(), settings.Salt());
}

std::string SavePacker::Pack(const Json& save) const { return EncryptionHelper::Encrypt(key, ToBson(save)); }

Json SavePacker::Unpack(std::string_view bytes) const {
  const auto readAsText = [&] {
    Log::Warning("Can not decrypt save. May be, raw data is a text string");
    return ParseJsonObject(AsUtf16(bytes));
  };
  std::string document;
  try {
    document = EncryptionHelper::Decrypt(key, bytes);
  } catch (const std::exception&) {
    return readAsText();
  }
  try {
    return FromBson(document);
  } catch (const std::exception& damage) {
    // One text in 256 decrypts to something by chance.
    try {
      // Parsed just to find out, so that bytes which are no text either are reported as damaged
      // BSON and not as bad JSON.
      ParseJsonObject(AsUtf16(bytes));
    } catch (const std::exception&) {
      throw std::runtime_error(fmt::format("The save decrypts, but its BSON is damaged: {}", damage.what()));
    }
    return readAsText();
  }
}

}  // namespace Corvane::Saves
