#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace Corvane::Saves {

/// Builds JSON from a file that may hold anything. It keeps repeated keys, takes time in proportion to the
/// input, and throws at nesting that no save has, so that whatever walks the result may recurse.
class JsonBuilder {
 public:
  static constexpr size_t kMaxDepth = 32;

  JsonBuilder();
  ~JsonBuilder();

  void OpenObject() { Open(true); }
  void OpenList() { Open(false); }
  void Close();
  /// Names the next value. Lists ignore it.
  void Key(std::string_view key);
  void Add(Json value);

  /// The outermost value, which must be an object.
  Json TakeObject();

 private:
  struct Level;

  void Open(bool isObject);

  std::vector<Level> levels;
};

/// Throws unless the text is one JSON object.
Json ParseJsonObject(std::u16string_view text);

}  // namespace Corvane::Saves
