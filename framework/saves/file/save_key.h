#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace Corvane::Saves {

/// What the save file is encrypted with. It ships with the game, so it deters casual editing and no more.
/// Changing either value makes every existing save unreadable.
class SaveKey : public Asset {
 public:
  static constexpr std::string_view kPath = "Settings/SaveKey";

  const std::string& PassPhrase() const { return passPhrase; }
  /// As raw bytes.
  std::string Salt() const;

  void Validate() const override;

 private:
  std::string passPhrase;
  std::string saltHex;

  FIELDS(SaveKey, (Asset), (passPhrase, saltHex), ());
};

}  // namespace Corvane::Saves
