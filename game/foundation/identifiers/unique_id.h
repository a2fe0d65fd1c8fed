#pragma once

#include <string_view>
#include <utility>

#include "game/foundation/identifiers/id_provider.h"

namespace Corvane {
class DataNode;
}

namespace Corvane::Tarnwick {

/// The identifier of something placed in a scene. List it as an optional field: left out of the data, it is
/// derived from the object's "uid". One that no data gave draws a random value when it is first read.
class UniqueID : public IIdProvider {
 public:
  UniqueID() = default;
  explicit UniqueID(std::string value) : value(std::move(value)) {}

  const std::string& Value() const override;
  void Regenerate();

  bool operator==(const UniqueID& other) const { return Value() == other.Value(); }
  bool operator==(std::string_view other) const { return Value() == other; }

  void ReadData(const DataNode& node);
  void ReadAbsent(const DataNode& node);
  const std::string& ToString() const { return value; }

 private:
  mutable std::string value;
};

}  // namespace Corvane::Tarnwick
