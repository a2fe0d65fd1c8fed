#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Corvane {
class Engine;
}

namespace Corvane::Tarnwick {

/// The debug commands, by name. A line is a name and then one word for each of the command's parameters.
class Console {
 public:
  /// These throw for a word of the wrong kind.
  struct Arguments {
    int Integer(size_t index) const;
    /// "true" or "false", "on" or "off", "1" or "0".
    bool Boolean(size_t index) const;

    std::span<const std::string> words;
  };

  struct Command {
    /// The name, and the parameters in angle brackets.
    std::string Usage() const;

    std::string name;
    std::vector<std::string> parameters;
    std::string description;
    std::function<std::string(Arguments)> run;
  };

  explicit Console(Engine&) {}

  void Add(Command command) { commands.push_back(std::move(command)); }
  std::span<const Command> Commands() const { return commands; }

  /// Returns the command's reply, which may be empty. Throws for a line that is not understood.
  std::string Execute(std::string_view line) const;

 private:
  std::vector<Command> commands;
};

}  // namespace Corvane::Tarnwick
