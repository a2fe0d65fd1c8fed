#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Corvane::Tarnwick {

/// A map of a few entries that keeps them in the order they came. Keys may therefore be pointers without
/// any order depending on an address. Adding or removing an entry invalidates references to the others.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> initial) {
    for (const auto& [key, value] : initial) Insert(key, value);
  }

  bool Contains(const Key& key) const { return Find(key) != nullptr; }

  const Value* Find(const Key& key) const {
    const auto found = std::ranges::find(entries, key, &Entry::first);
    return found == entries.end() ? nullptr : &found->second;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  /// A value-initialised `Value` (0, null) when there is no such entry.
  Value Get(const Key& key) const { return Contains(key) ? *Find(key) : Value{}; }

  /// Adds the entry when there is none.
  Value& operator[](const Key& key) {
    if (Value* value = Find(key)) return *value;
    return entries.emplace_back(key, Value{}).second;
  }

  /// Throws when the key is there already.
  void Insert(const Key& key, Value value) {
    if (Contains(key)) throw std::invalid_argument("The same key is listed twice");
    entries.emplace_back(key, std::move(value));
  }

  void Remove(Key key) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; });
  }
  void Clear() { entries.clear(); }

  bool empty() const { return entries.empty(); }
  size_t size() const { return entries.size(); }
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> entries;
};

}  // namespace Corvane::Tarnwick
