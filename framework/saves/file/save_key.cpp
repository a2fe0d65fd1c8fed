/*
 * Decodes the salt from hexadecimal, and checks the length and the characters of both settings.
 */
#include "framework/saves/file/save_key.h"

#include <algorithm>
#include <cctype>

namespace Corvane::Saves {

// Two digits make one byte: "0aff" gives 0x0A and 0xFF, and the 16 digits that Validate demands
// give 8 bytes.
std::string SaveKey::Salt() const {
  std::string salt;
  for (size_t i = 0; i < saltHex.size(); i += 2) {
    salt += static_cast<char>(std::stoi(saltHex.substr(i, 2), nullptr, 16));
  }
  return salt;
}

void SaveKey::Validate() const {
  const auto isAscii = [](unsigned char letter) { return letter < 0x80; };
  const auto isHexDigit = [](unsigned char letter) { return std::isxdigit(letter) != 0; };
  CheckField(passPhrase.size() == 27 && std::ranges::all_of(passPhrase, isAscii), "passPhrase",
             "must be 27 ASCII characters");
  CheckField(saltHex.size() == 16 && std::ranges::all_of(saltHex, isHexDigit), "saltHex",
             "must be 16 hexadecimal digits");
}

}  // namespace Corvane::Saves
