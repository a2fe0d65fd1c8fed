/*
 * Builds a JSON tree from a sequence of open, key, value and close calls, and parses UTF-16 text
 * by passing the library's parse events on as such calls. Open values sit on a stack of levels,
 * and closing one turns it into a value of the level beneath. The lowest level is no part of the
 * JSON: it collects the finished root, which TakeObject moves out.
 */
#include "framework/saves/file/json_builder.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Corvane::Saves {
namespace {

class TextReader final : public nlohmann::json_sax<Json> {
 public:
  bool null() override { return Add(nullptr); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(number_integer_t value) override { return Add(value); }
  bool number_unsigned(number_unsigned_t value) override { return Add(value); }
  bool number_float(number_float_t value, const string_t&) override { return Add(value); }
  bool string(string_t& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Do(&JsonBuilder::OpenObject); }
  bool end_object() override { return Do(&JsonBuilder::Close); }
  bool start_array(size_t) override { return Do(&JsonBuilder::OpenList); }
  bool end_array() override { return Do(&JsonBuilder::Close); }

  bool key(string_t& name) override {
    builder.Key(name);
    return true;
  }

  // The library's own message quotes the last token, which may be megabytes of anything.
  bool parse_error(size_t position, const std::string&, const Json::exception&) override {
    throw std::runtime_error("The text stops being JSON at character " + std::to_string(position));
  }

  JsonBuilder builder;

 private:
  bool Add(Json value) {
    builder.Add(std::move(value));
    return true;
  }

  bool Do(void (JsonBuilder::*step)()) {
    (builder.*step)();
    return true;
  }
};

}  // namespace

/// Members wait here until their number is known: a JSON object copies all it holds whenever it grows.
struct JsonBuilder::Level {
  bool isObject = false;
  std::vector<std::string> keys;
  Json::array_t values;
};

JsonBuilder::JsonBuilder() : levels(1) {}

// Defined here because Level is incomplete in the header.
JsonBuilder::~JsonBuilder() = default;

void JsonBuilder::Open(bool isObject) {
  // The lowest level counts too, so 32 nested values pass and the 33rd throws.
  if (levels.size() > kMaxDepth) throw std::runtime_error("The save is nested too deeply");
  levels.push_back({isObject});
}

void JsonBuilder::Close() {
  // Taken off the stack first, so that Add below reaches the enclosing level.
  Level level = std::move(levels.back());
  levels.pop_back();
  if (!level.isObject) return Add(std::move(level.values));

  Json::object_t members;
  members.reserve(level.values.size());
  for (size_t i = 0; i < level.values.size(); ++i) {
    // Appending looks up no key, so repeated ones stay. `at` throws if there are fewer keys than
    // values.
    members.emplace_back(std::move(level.keys.at(i)), std::move(level.values[i]));
  }
  Add(std::move(members));
}

void JsonBuilder::Key(std::string_view key) {
  if (levels.back().isObject) levels.back().keys.emplace_back(key);
}

void JsonBuilder::Add(Json value) { levels.back().values.push_back(std::move(value)); }

Json JsonBuilder::TakeObject() {
  // Throws when no value was completed. The root is moved out below, so it can be taken only once.
  Json& root = levels.front().values.at(0);
  if (!root.is_object()) throw std::runtime_error("The save is not a JSON object");
  return std::move(root);
}

Json ParseJsonObject(std::u16string_view text) {
  TextReader reader;
  // The result needs no check: parse_error throws instead of returning false, and the handlers for
  // what JSON text can hold return true.
  Json::sax_parse(text.begin(), text.end(), &reader);
  return reader.builder.TakeObject();
}

}  // namespace Corvane::Saves
