/*
 * Gives typed, checked access to JSON values that may be stacked in layers from several files. A
 * node starts from the layers it is handed, and Member and Items lead from it to narrower nodes
 * that carry the same scope and a longer field path. Every accessor reads through Value and
 * reports through Fail, which adds file, subject and field to the bare problem. Nodes hold
 * pointers to the JSON, the file names and the scope, so all of these must outlive them.
 */
#include "engine/assets/data_node.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"

namespace Corvane {

// Empty parts vanish with their separators. A full message reads "levels/one.json, object
// Root/Door, field size: must be a number".
DataError::DataError(std::string_view file, std::string_view subject, std::string_view field,
                     std::string_view problem)
    : std::runtime_error(fmt::format("{}.json{}{}{}{}: {}", file, subject.empty() ? "" : ", ", subject,
                                     field.empty() ? "" : ", field ", field, problem)) {}

Object& DataScope::FindObject(std::string_view) const {
  throw std::runtime_error("an asset cannot refer to a scene object");
}

std::string DataScope::StampedId(std::string_view) const { throw std::runtime_error("needs an identifier"); }

DataNode::DataNode(std::vector<DataLayer> layers, const DataScope& scope, std::string field)
    : layers(std::move(layers)), scope(&scope), field(std::move(field)) {}

void DataNode::Fail(std::string_view problem) const {
  throw DataError(File(), scope->Subject(), field, problem);
}

void DataNode::FailAt(std::string_view member, std::string_view problem) const {
  // Going through Member lets the error name the file of the layer that gave this member. Member
  // itself fails on anything but an object, hence the test.
  if (IsObject()) Member(member).Fail(problem);
  throw DataError(File(), scope->Subject(), FieldOf(member), problem);
}

template <class Step>
decltype(auto) DataNode::Located(Step step) const {
  // Gives a bare error from the scope or the resources its place in the data. DataError is a
  // runtime_error too, so it must be caught first, or an error that already has its place would be
  // wrapped in a second one.
  try {
    return step();
  } catch (const DataError&) {
    throw;
  } catch (const std::runtime_error& error) {
    Fail(error.what());
  }
}

const Json& DataNode::Value() const {
  static const Json kNothing;
  // A node that is not given still carries a layer of its parent, which serves for the file name
  // only and must not be read as the value.
  return isGiven ? *layers.back().json : kNothing;
}

std::string DataNode::FieldOf(std::string_view member) const {
  return field.empty() ? std::string(member) : fmt::format("{}.{}", field, member);
}

bool DataNode::IsNull() const { return Value().is_null(); }

bool DataNode::IsNumber() const { return Value().is_number(); }

bool DataNode::IsText() const { return Value().is_string(); }

bool DataNode::IsList() const { return Value().is_array(); }

bool DataNode::IsObject() const { return Value().is_object(); }

bool DataNode::AsBool() const {
  if (!Value().is_boolean()) Fail("must be true or false");
  return Value().get<bool>();
}

int64_t DataNode::AsInteger(int64_t min, int64_t max) const {
  if (!Value().is_number_integer()) Fail("must be a whole number");
  const auto value = Value().get<int64_t>();
  // An unsigned number above the int64_t range turns negative here: 18446744073709551615 becomes
  // -1 and would pass a minimum of -1.
  const bool wrapped = Value().is_number_unsigned() && value < 0;
  if (wrapped || value < min || value > max) Fail(fmt::format("must be from {} to {}", min, max));
  return value;
}

float DataNode::AsFloat() const {
  // A valid JSON number can be too large for a float: 1e39 becomes infinite and is refused.
  if (!IsNumber() || !std::isfinite(Value().get<float>())) Fail("must be a number");
  return Value().get<float>();
}

const std::string& DataNode::AsText() const {
  if (!IsText()) Fail("must be a text");
  return Value().get_ref<const std::string&>();
}

void DataNode::AsFloats(std::span<float> numbers) const {
  const Json& list = Value();
  const auto isNumber = [](const Json& item) { return item.is_number() && std::isfinite(item.get<float>()); };
  // Everything is checked before the first write, so a bad list leaves the numbers untouched.
  if (!IsList() || list.size() != numbers.size() || !std::all_of(list.begin(), list.end(), isNumber)) {
    Fail(fmt::format("must be a list of {} numbers", numbers.size()));
  }
  for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = list[i].get<float>();
}

std::vector<DataNode> DataNode::Items() const {
  if (!IsList()) Fail("must be a list");
  std::vector<DataNode> items;
  items.reserve(Value().size());
  // Only the last layer counts, as lists replace each other whole. The size so far is the index of
  // the new item, which gives fields like "points[2]".
  for (const Json& item : Value()) {
    items.push_back({{{&item, layers.back().file}}, *scope, fmt::format("{}[{}]", field, items.size())});
  }
  return items;
}

DataNode DataNode::Member(std::string_view name) const {
  if (!IsObject()) Fail("must be an object");
  DataNode member({}, *scope, FieldOf(name));
  // Layers run from the earliest to the latest. With {"size": {"x": 1, "y": 2}} below {"size":
  // {"x": 5}}, both stay in the member, and asking it for x gives 5 and for y gives 2. A later
  // null also replaces, and the member then counts as given.
  for (const DataLayer& layer : layers) {
    const auto found = layer.json->find(name);
    if (found == layer.json->end()) continue;
    // Objects merge; anything else, and an inline asset, replaces what came before.
    const bool merges = found->is_object() && !found->contains("$type") && !member.layers.empty() &&
                        member.layers.back().json->is_object();
    if (!merges) member.layers.clear();
    member.layers.push_back({&*found, layer.file});
  }
  if (member.layers.empty()) {
    // Keeps File and Fail working on a member that no layer has; the error then names the file of
    // the last layer.
    member.layers.push_back(layers.back());
    member.isGiven = false;
  }
  return member;
}

std::vector<std::string_view> DataNode::MemberNames() const {
  if (!IsObject()) Fail("must be an object");
  std::vector<std::string_view> names;
  for (const DataLayer& layer : layers) {
    for (const auto& [name, value] : layer.json->get_ref<const Json::object_t&>()) {
      // The views point at the keys inside the JSON, so they last as long as the document does.
      if (!name.starts_with('$') && std::ranges::find(names, name) == names.end()) names.push_back(name);
    }
  }
  return names;
}

void DataNode::AllowOnly(std::span<const std::string_view> known) const {
  for (const std::string_view name : MemberNames()) {
    if (std::ranges::find(known, name) == known.end()) {
      FailAt(name, fmt::format("unknown field; there are: {}", fmt::join(known, ", ")));
    }
  }
}

Object& DataNode::FindObject(std::string_view path) const {
  return Located([&]() -> Object& { return scope->FindObject(path); });
}

Asset& DataNode::AsAsset() const {
  return Located([&]() -> Asset& {
    // An inline asset is found by the address of its JSON, so the very value from the document
    // must be passed on, not a copy. A text such as "#Steel" means the same file: in "props/crate"
    // it becomes "props/crate#Steel".
    if (IsObject()) return Resources::Current().InlineAsset(File(), Value());
    return Resources::Current().LoadAny(AsText().starts_with('#') ? File() + AsText() : AsText());
  });
}

std::string DataNode::StampedId() const {
  return Located([&] { return scope->StampedId(field); });
}

void DataNode::ClaimId(const std::string& id) const {
  Located([&] { scope->ClaimId(id); });
}

}  // namespace Corvane
