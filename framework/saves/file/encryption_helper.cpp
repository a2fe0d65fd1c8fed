/*
 * Derives a key from a phrase and a salt, and encrypts or decrypts bytes with it through OpenSSL.
 * Both directions run through Cipher; Encrypt puts the random IV in front of the result, and
 * Decrypt cuts the first 16 bytes off again as the IV. A failing OpenSSL step ends in an
 * exception.
 */
#include "framework/saves/file/encryption_helper.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Corvane::Saves::EncryptionHelper {
namespace {

constexpr size_t kBlockBytes = 16;
constexpr int kKeyIterations = 1000;

enum Direction { kDecrypt = 0, kEncrypt = 1 };

const unsigned char* Raw(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Writable(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

std::string Cipher(Direction direction, const Key& key, std::string_view iv, std::string_view input) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                &EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so 20 bytes become 32, and 16 become 32 as well. One spare block
  // covers that, and the resize below cuts off what was not used.
  std::string output(input.size() + kBlockBytes, '\0');
  int bodyBytes = 0;
  int lastBytes = 0;
  // Each step needs the one before, and the final one writes behind the body. When decrypting, it
  // is also the step that fails on wrong padding.
  const bool succeeded =
      context &&
      EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), Raw(iv), direction) &&
      EVP_CipherUpdate(context.get(), Writable(output), &bodyBytes, Raw(input),
                       static_cast<int>(input.size())) &&
      EVP_CipherFinal_ex(context.get(), Writable(output) + bodyBytes, &lastBytes);
  if (!succeeded) throw std::runtime_error(direction == kEncrypt ? "Encryption failed" : "Decryption failed");
  output.resize(bodyBytes + lastBytes);
  return output;
}

}  // namespace

Key GenerateKey(std::string_view keyData, std::string_view saltData) {
  Key key;
  if (!PKCS5_PBKDF2_HMAC_SHA1(keyData.data(), static_cast<int>(keyData.size()), Raw(saltData),
                              static_cast<int>(saltData.size()), kKeyIterations, key.size(), key.data())) {
    throw std::runtime_error("The key could not be derived");
  }
  return key;
}

std::string Encrypt(const Key& key, std::string_view plain) {
  std::string iv(kBlockBytes, '\0');
  if (RAND_bytes(Writable(iv), kBlockBytes) != 1)
    throw std::runtime_error("There are no random bytes for an IV");
  return iv + Cipher(kEncrypt, key, iv, plain);
}

std::string Decrypt(const Key& key, std::string_view encrypted) {
  // An IV and one block at the least, since even an empty text is padded to 16 bytes.
  if (encrypted.size() < 2 * kBlockBytes) throw std::runtime_error("The data is too short to be encrypted");
  return Cipher(kDecrypt, key, encrypted.substr(0, kBlockBytes), encrypted.substr(kBlockBytes));
}

}  // namespace Corvane::Saves::EncryptionHelper
