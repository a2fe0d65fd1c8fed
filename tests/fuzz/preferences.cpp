#include "engine/storage/preferences.h"

#include "tests/fuzz/fuzz_engine.h"

/// Whatever the file held, what is set afterwards must be there at the next start.
void Corvane::Fuzz(std::string_view input) {
  static FuzzEngine app;
  app.data.Write(Preferences::kFileName, input);
  Preferences first(app.engine);
  first.Set("key", "value");
  first.Flush();
  if (Preferences(app.engine).Find("key") != "value") std::abort();
  std::filesystem::remove(app.data.Path() / (std::string(Preferences::kFileName) + ".damaged"));
}
