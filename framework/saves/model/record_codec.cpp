/*
 * Reads and writes a save's fields through small handles that each point at one JSON value.
 * Writers fill the value in, or add children and return handles to them; readers check the type,
 * convert, and on a mismatch throw with the path from the root. ShapeWriter fills a tree with the
 * kinds of the fields rather than their values. To learn which members a record has, the code runs
 * its writer on an empty object and looks at what came out.
 */
#include "framework/saves/model/record_codec.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/core/tools/parse_integer.h"

namespace Corvane::Saves {
namespace {

// The range is checked before the cast, which is undefined outside it. 3.0 gives 3; 3.5,
// 2147483648.0 and NaN, which fails every comparison, give nothing.
std::optional<int> WholeNumber(double number) {
  using Limits = std::numeric_limits<int>;
  const bool fits = number >= Limits::min() && number <= Limits::max() && number == std::trunc(number);
  return fits ? std::optional(static_cast<int>(number)) : std::nullopt;
}

}  // namespace

void RecordWriter::Write(bool value) const { *json = value; }

void RecordWriter::Write(int value) const { *json = value; }

// One stray number must not make the whole save unreadable.
void RecordWriter::Write(float value) const { *json = std::isfinite(value) ? value : 0; }

void RecordWriter::Write(double value) const { *json = value; }

void RecordWriter::Write(const std::string& value) const { *json = value; }

void RecordWriter::BeginList(size_t capacity) const {
  *json = Json::array();
  // Growing the list moves its items and leaves earlier item writers dangling, so the capacity
  // must cover all items if those writers are still used.
  json->get_ref<Json::array_t&>().reserve(capacity);
}

void RecordWriter::BeginObject(size_t capacity) const {
  *json = Json::object();
  json->get_ref<Json::object_t&>().reserve(capacity);
}

RecordWriter RecordWriter::AddItem() const { return RecordWriter(json->emplace_back()); }

// A name that is there already gives its existing value, not a second member.
RecordWriter RecordWriter::AddMember(std::string_view name) const {
  return RecordWriter((*json)[std::string(name)]);
}

void RecordReader::Read(bool& value) const {
  if (!json->is_boolean()) Fail("must be true or false");
  value = json->get<bool>();
}

// Also takes a text that ParseInteger accepts. Going through double loses nothing, as it holds
// each 32-bit integer exactly.
void RecordReader::Read(int& value) const {
  std::optional<int> whole;
  if (IsText()) whole = ParseInteger(json->get_ref<const std::string&>());
  if (json->is_number()) whole = WholeNumber(json->get<double>());
  if (!whole) Fail("must be a whole number of 32 bits");
  value = *whole;
}

void RecordReader::Read(float& value) const {
  // Infinity and NaN fail here too, and so does 1e39, as the largest float is about 3.4e38.
  const bool fits = json->is_number() && std::abs(json->get<double>()) <= std::numeric_limits<float>::max();
  if (!fits) Fail("must be a finite number");
  value = json->get<float>();
}

void RecordReader::Read(double& value) const {
  if (!json->is_number()) Fail("must be a number");
  value = json->get<double>();
}

void RecordReader::Read(std::string& value) const {
  if (!IsText()) Fail("must be a text");
  value = json->get<std::string>();
}

std::optional<RecordReader> RecordReader::Member(std::string_view memberName) const {
  ExpectObject();
  const auto& members = json->get_ref<const Json::object_t&>();
  // Searched from the back: of repeated members the last one that is not null counts, so 1, 2,
  // null gives 2. A member that is only ever null is treated as absent.
  const auto last = std::find_if(members.rbegin(), members.rend(), [&](const auto& member) {
    return member.first == memberName && !member.second.is_null();
  });
  if (last == members.rend()) return std::nullopt;
  return RecordReader(last->second, last->first, *this);
}

// Never returns, which callers rely on: Read(int&) dereferences `whole` right after its check.
void RecordReader::Fail(std::string_view problem) const {
  throw std::runtime_error(fmt::format("{} {}", Path(), problem));
}

bool RecordReader::IsText() const { return json->is_string(); }

void RecordReader::ExpectObject() const {
  if (!json->is_object()) Fail("must be an object");
}

void RecordReader::ForEachItem(const std::function<void(const RecordReader&)>& visit) const {
  if (!json->is_array()) Fail("must be a list");
  for (const Json& item : *json) visit(RecordReader(item, {}, *this));
}

void RecordReader::ListUnknownMembers(const std::vector<std::string>& known) const {
  for (const auto& [memberName, value] : json->get_ref<const Json::object_t&>()) {
    if (std::ranges::find(known, memberName) == known.end())
      unknownMembers->push_back(RecordReader(value, memberName, *this).Path());
  }
}

// The names come from a trial run into a scratch object, so a member that the writer leaves out is
// not found.
void RecordReader::AddMembersWritten(const std::function<void(RecordWriter)>& write,
                                     std::vector<std::string>& names) {
  Json written = Json::object();
  write(RecordWriter(written));
  for (const auto& member : written.get_ref<const Json::object_t&>()) names.push_back(member.first);
}

void ShapeWriter::Scalar(std::string_view kind) const { *json = kind; }

void ShapeWriter::Enumeration(const std::vector<std::string_view>& names) const {
  // Two names give {"$enum": ["A", "B"]}.
  Json listed = Json::array();
  for (const std::string_view name : names) listed.emplace_back(std::string(name));
  *json = Json::object({{"$enum", std::move(listed)}});
}

// A list's shape is a list that holds the shape of one item.
ShapeWriter ShapeWriter::BeginList() const {
  *json = Json::array();
  return ShapeWriter(json->emplace_back());
}

void ShapeWriter::BeginObject() const { *json = Json::object(); }

ShapeWriter ShapeWriter::AddMember(std::string_view memberName) const {
  return ShapeWriter((*json)[std::string(memberName)]);
}

void ShapeWriter::AddMembersWritten(const std::function<void(RecordWriter)>& write) const {
  Json written = Json::object();
  write(RecordWriter(written));
  for (const auto& [memberName, value] : written.items()) {
    // A shape that was set explicitly stays; only the remaining members are judged by the value
    // written.
    if (json->contains(memberName)) continue;
    // Integers are tested before numbers in general, since is_number holds for both. Null, lists
    // and objects become "any".
    const char* kind = value.is_boolean()          ? "bool"
                       : value.is_number_integer() ? "int"
                       : value.is_number()         ? "double"
                       : value.is_string()         ? "string"
                                                   : "any";
    (*json)[memberName] = kind;
  }
}

// Gives "save.items[2].id", say, under a root named "save". Items have no name, so the index is
// the item's distance from the front of its array.
std::string RecordReader::Path() const {
  if (!parent) return std::string(name);
  if (parent->json->is_array()) return fmt::format("{}[{}]", parent->Path(), json - &parent->json->front());
  return fmt::format("{}.{}", parent->Path(), name);
}

}  // namespace Corvane::Saves
