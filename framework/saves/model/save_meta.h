#pragma once

#include <optional>

namespace Corvane::Saves {

class SaveMeta;

struct CompareResult {
  bool areEqual = false;
  const SaveMeta* bestOne = nullptr;
};

/// A summary of a save by which two saves can be ranked.
class SaveMeta {
 public:
  virtual ~SaveMeta() = default;

  virtual bool IsEqualTo(const SaveMeta& other) const = 0;
  /// Empty when the two cannot be compared.
  virtual std::optional<CompareResult> CompareTo(const SaveMeta& other) const = 0;
};

/// A summary that compares only with a `T`.
template <class T>
class SaveMetaOf : public SaveMeta {
 public:
  bool IsEqualTo(const SaveMeta& other) const final {
    const T* alike = dynamic_cast<const T*>(&other);
    return alike && IsEqualToInternal(*alike);
  }

  std::optional<CompareResult> CompareTo(const SaveMeta& other) const final {
    const T* alike = dynamic_cast<const T*>(&other);
    return alike ? std::optional(CompareToInternal(*alike)) : std::nullopt;
  }

 protected:
  virtual bool IsEqualToInternal(const T& other) const = 0;
  virtual CompareResult CompareToInternal(const T& other) const = 0;
};

}  // namespace Corvane::Saves
