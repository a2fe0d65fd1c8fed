#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace Corvane {

/// Collects the log. An error line that the test has not taken by the end fails it.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  /// The error lines since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

  std::vector<std::string> warnings;
  std::vector<std::string> infos;

 private:
  std::vector<std::string> errors;
  Connection listening;
};

}  // namespace Corvane
