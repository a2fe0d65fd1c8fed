#include "framework/core/localization/csv_reader.h"
#include "framework/core/localization/text_format.h"
#include "tests/fuzz/fuzz_engine.h"

/// The table of texts, and each of its cells as a text with arguments and plural forms.
void Corvane::Fuzz(std::string_view input) {
  Log::EchoFrom(Log::Level::Silent);
  for (const auto& [row, line] : CsvReader().Read(input)) {
    for (const std::string& cell : row) {
      FindBrokenPlural(cell);
      Log::Guard([&] { ProcessArgsAndPlurals(cell, {"21", row.front()}); });
    }
  }
}
