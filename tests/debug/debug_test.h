#pragma once

#include <nlohmann/json.hpp>

#include "tests/drive/commands.h"
#include "tests/game/base/camp_test.h"

namespace Corvane::Tarnwick {

class DebugTest : public CampTest {
 protected:
  /// The console's reply through the driver, or else the driver's error.
  std::string Type(const std::string& line) {
    const Json answer = Json::parse(Execute(*game, "console " + line));
    return answer.contains("reply") ? answer["reply"].get<std::string>()
                                    : "error: " + answer["error"].get<std::string>();
  }
};

}  // namespace Corvane::Tarnwick
