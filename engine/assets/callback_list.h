#pragma once

#include <string>
#include <vector>

#include "engine/core/type_info.h"

namespace Corvane {

/// Calls wired in data: `["Settings:SettingsWindow.Open"]`, or without the object for the same one. A method
/// can be named once it is registered with its type. Targets that are gone are passed over.
class CallbackList {
 public:
  void Invoke() const;
  bool IsEmpty() const { return calls.empty(); }

  void ReadData(const DataNode& node);

 private:
  struct Call {
    Ref<Authored> target;
    const TypeInfo::Method* method;
  };

  std::vector<Call> calls;
};

}  // namespace Corvane
