/*
 * Reads the command line with a table of flag handlers that share one position, `next`. The loop
 * takes a word, and a handler takes its value through the same lambda, so the loop goes on behind
 * it. Words that are no flags become model paths.
 */
#include "tools/sheet/options.h"

#include <stdexcept>

namespace Corvane::Sheet {
namespace {

// "540x960" and "540,960" both give (540, 960). `stof` throws by itself when a part does not start
// with a number.
Vec2 ParsePair(const std::string& text) {
  const size_t split = text.find_first_of(",x");
  if (split == text.npos) throw std::runtime_error(fmt::format("{} is not a pair of numbers", text));
  return {std::stof(text.substr(0, split)), std::stof(text.substr(split + 1))};
}

/// A resource path, from that or from the name of its file.
std::string ParsePath(std::string path) {
  if (path.starts_with("assets/")) path.erase(0, std::string_view("assets/").size());
  // Cuts at the last dot or slash: "assets/Models/cart.json" becomes "Models/cart", and "Models/"
  // becomes "Models".
  if (path.ends_with(".json") || path.ends_with('/')) path.erase(path.find_last_of("./"));
  return path;
}

}  // namespace

Options Options::Parse(std::span<const std::string> arguments) {
  Options options;
  size_t next = 0;
  // The loop checks `next` before it calls this, so only a handler can run out of words, and the
  // last word is then the flag that wanted one.
  const auto value = [&]() -> const std::string& {
    if (next == arguments.size()) throw std::runtime_error(arguments.back() + " needs a value");
    return arguments[next++];
  };
  // A repeated flag overrides the earlier one, except for those that add to a list. The lower
  // bounds keep later divisions off zero: "--frames 1" gives 2, as clips may divide by one less
  // than the frames.
  const std::map<std::string, std::function<void()>> flags = {
      {"-o", [&] { options.output = value(); }},
      {"--play", [&] { options.pixelsPerMetre = kPlayPixelsPerMetre; }},
      {"--zoom", [&] { options.pixelsPerMetre = std::max(std::stof(value()), 1.f); }},
      {"--blocks", [&] { options.showsBlocks = true; }},
      {"--clips", [&] { options.clips.push_back(ParsePath(value())); }},
      {"--effects", [&] { options.effects.push_back(ParsePath(value())); }},
      {"--yaw", [&] { options.yaw = std::stof(value()); }},
      {"--ground", [&] { options.ground = value(); }},
      {"--cell", [&] { options.cellPixels = std::max(std::stoi(value()), 32); }},
      {"--columns", [&] { options.columns = std::max(std::stoi(value()), 1); }},
      {"--frames", [&] { options.frames = std::max(std::stoi(value()), 2); }},
      {"--sides", [&] { options.showsSides = true; }},
      {"--outline", [&] { options.showsOutline = true; }},
      {"--scene", [&] { options.scene = ParsePath(value()); }},
      {"--hide", [&] { options.hidden.push_back(value()); }},
      {"--center", [&] { options.center = ParsePair(value()); }},
      {"--size", [&] { options.size = glm::max(ParsePair(value()), 1.f); }}};

  while (next < arguments.size()) {
    const std::string& argument = value();
    if (const auto flag = flags.find(argument); flag != flags.end()) {
      // The handler takes its value unseen by the check below, so "--yaw -90" works.
      flag->second();
    } else if (argument.starts_with('-')) {
      throw std::runtime_error(fmt::format("Unknown option {}; see docs/models.md", argument));
    } else {
      options.models.push_back(ParsePath(argument));
    }
  }
  // Also filled for effects and scenes, which do not look at it.
  if (options.models.empty()) options.models.push_back("Models");
  return options;
}

}  // namespace Corvane::Sheet
