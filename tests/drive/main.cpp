/*
 * Runs the driver as a command-line process. Options come in pairs and fill a `DriverSetup`; then
 * each line of standard input is executed as a command and its answer written to standard output,
 * until the game is over or the input ends. The exit status starts as failure, and only a normal
 * return from `Serve` can replace it.
 */
#include <charconv>
#include <iostream>

#include "engine/core/log.h"
#include "engine/scene/abandonment.h"
#include "engine/storage/folder_lock.h"
#include "tests/drive/arguments.h"
#include "tests/drive/commands.h"
#include "tests/drive/driver.h"

namespace Corvane {
namespace {

constexpr const char* kUsage =
    "Usage: tarnwick-drive --data DIR [--assets DIR] [--overlay DIR] [--seed N] [--size 540x960] [--scene "
    "NAME]";

uint64_t ParseSeed(std::string_view text) {
  uint64_t seed = 0;
  // The whole text must be a number: "12x" stops at the x and is refused, as are an empty text and
  // a value beyond 64 bits.
  const auto [end, error] = std::from_chars(text.begin(), text.end(), seed);
  if (error != std::errc() || end != text.end()) throw std::runtime_error(kUsage);
  return seed;
}

Vec2Int ParseSize(std::string text) {
  // "540x960" becomes "540 960", two words for `ReadScreenSize`.
  std::ranges::replace(text, 'x', ' ');
  Arguments sides(text);
  return ReadScreenSize(sides);
}

DriverSetup ParseOptions(std::span<char*> words) {
  if (words.size() % 2 != 0) throw std::runtime_error(kUsage);
  DriverSetup setup;
  std::vector<std::filesystem::path> overlays;
  for (; !words.empty(); words = words.subspan(2)) {
    const std::string option = words[0], value = words[1];
    if (option == "--data") {
      setup.dataFolder = value;
    } else if (option == "--assets") {
      setup.assetFolders.front() = value;
    } else if (option == "--overlay") {
      overlays.emplace_back(value);
    } else if (option == "--seed") {
      setup.seed = ParseSeed(value);
    } else if (option == "--size") {
      setup.size = ParseSize(value);
    } else if (option == "--scene") {
      setup.scene = value;
    } else {
      throw std::runtime_error(kUsage);
    }
  }
  if (setup.dataFolder.empty()) throw std::runtime_error(kUsage);
  // Overlays wait until all options are read, because `--assets` replaces the front folder and
  // would otherwise hit an overlay given before it. They end up ahead of the other folders, in the
  // order given.
  setup.assetFolders.insert(setup.assetFolders.begin(), overlays.begin(), overlays.end());
  return setup;
}

/// An abandoned game still answers, so that it can be asked what went wrong.
int Serve(const DriverSetup& setup) {
  Driver driver(setup);
  for (std::string line; std::getline(std::cin, line);) {
    // `std::endl` flushes, so a caller on a pipe has the answer before it sends its next line.
    std::cout << Execute(driver, line) << std::endl;
    Arguments words(line);
    const bool isOver = Abandonment::Current().IsDeclared() ? !words.IsEmpty() && words.Word() == "quit"
                                                            : driver.GetEngine().IsQuitRequested();
    if (isOver) break;
  }
  return Abandonment::Current().IsDeclared() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace Corvane

int main(int count, char** words) {
  using namespace Corvane;
  int status = EXIT_FAILURE;
  Log::Guard([&] {
    try {
      status = Serve(ParseOptions({words + 1, words + count}));
    } catch (const FolderHeld& refusal) {
      Log::Error("{}", refusal.what());
    }
  });
  return status;
}
