/*
 * Turns a typed line into a call: the first word picks the command, and the rest become its
 * arguments. Mistakes leave as exceptions whose text tells the reader what was wrong. Arguments
 * stay words until the command asks for one as a number or a truth value.
 */
#include "debug/console/console.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include <fmt/format.h>

#include "framework/core/tools/parse_integer.h"

namespace Corvane::Tarnwick {

int Console::Arguments::Integer(size_t index) const {
  if (const std::optional<int> value = ParseInteger(words[index])) return *value;
  throw std::runtime_error(fmt::format("\"{}\" is not a 32-bit integer", words[index]));
}

bool Console::Arguments::Boolean(size_t index) const {
  const std::string& word = words[index];
  if (word == "true" || word == "on" || word == "1") return true;
  if (word == "false" || word == "off" || word == "0") return false;
  throw std::runtime_error(fmt::format("\"{}\" is neither true nor false", word));
}

std::string Console::Command::Usage() const {
  std::string usage = name;
  for (const std::string& parameter : parameters) usage += " <" + parameter + ">";
  return usage;
}

std::string Console::Execute(std::string_view line) const {
  std::istringstream stream{std::string(line)};
  std::string name;
  stream >> name;
  // Words split at white space, even inside quotes, so one argument cannot hold a space.
  const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});

  const auto command = std::ranges::find(commands, name, &Command::name);
  if (command == commands.end()) throw std::runtime_error(fmt::format("There is no command \"{}\"", name));
  // The count is checked here, so a command may index its declared parameters without a check of
  // its own.
  if (words.size() != command->parameters.size()) throw std::runtime_error("Usage: " + command->Usage());
  return command->run({words});
}

}  // namespace Corvane::Tarnwick
