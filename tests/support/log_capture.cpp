/*
 * Sorts log lines by level into three lists while the object lives, and turns error lines still
 * held at destruction into a test failure.
 */
#include "tests/support/log_capture.h"

#include <gmock/gmock.h>

namespace Corvane {

LogCapture::LogCapture() {
  Log::EchoFrom(Log::Level::Silent);
  listening = Log::LineEvent().Subscribe([this](Log::Level level, std::string_view line) {
    (level == Log::Level::Error     ? errors
     : level == Log::Level::Warning ? warnings
                                    : infos)
        .emplace_back(line);
  });
}

LogCapture::~LogCapture() { EXPECT_THAT(errors, testing::IsEmpty()) << "Unexpected error lines"; }

}  // namespace Corvane
