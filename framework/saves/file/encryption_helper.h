#pragma once

#include <array>
#include <string>
#include <string_view>

/// AES-128 in CBC mode with PKCS7 padding and the IV in front. Safe on any thread.
namespace Corvane::Saves::EncryptionHelper {

using Key = std::array<unsigned char, 16>;

/// PBKDF2 with HMAC-SHA1 and 1000 iterations.
Key GenerateKey(std::string_view keyData, std::string_view saltData);

/// Under a new random IV.
std::string Encrypt(const Key& key, std::string_view plain);
/// Throws when the length or the padding is wrong.
std::string Decrypt(const Key& key, std::string_view encrypted);

}  // namespace Corvane::Saves::EncryptionHelper
