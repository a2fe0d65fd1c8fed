#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace Corvane {

class Asset;
class Object;

/// Bad data. The message names the file, the object and the field.
struct DataError : std::runtime_error {
  DataError(std::string_view file, std::string_view subject, std::string_view field,
            std::string_view problem);
};

/// What is being read: one component of an object, or one asset. Its functions throw `std::runtime_error`
/// with the bare problem.
class DataScope {
 public:
  virtual ~DataScope() = default;

  virtual std::string Subject() const = 0;
  virtual Object& FindObject(std::string_view path) const;
  virtual std::string StampedId(std::string_view field) const;
  virtual void ClaimId(const std::string&) const {}
};

/// A value as one file gives it.
struct DataLayer {
  const Json* json;
  const std::string* file;
};

/// A value in the data, together with where it stands, so that every accessor can fail with a full error.
/// An object may be given in layers (a template, then its overrides); a later layer wins member by member.
class DataNode {
 public:
  DataNode(std::vector<DataLayer> layers, const DataScope& scope, std::string field = {});

  [[noreturn]] void Fail(std::string_view problem) const;
  [[noreturn]] void FailAt(std::string_view member, std::string_view problem) const;

  /// Whether the data mentions it at all; only `Member` gives a node that is not.
  bool IsGiven() const { return isGiven; }
  bool IsNull() const;
  bool IsNumber() const;
  bool IsText() const;
  bool IsList() const;
  bool IsObject() const;

  bool AsBool() const;
  int64_t AsInteger(int64_t min, int64_t max) const;
  float AsFloat() const;
  const std::string& AsText() const;
  /// Fills `numbers` from a list of exactly that many.
  void AsFloats(std::span<float> numbers) const;

  std::vector<DataNode> Items() const;
  DataNode Member(std::string_view name) const;
  /// In order of first appearance, without those that begin with "$".
  std::vector<std::string_view> MemberNames() const;
  /// Fails on any member that is not among `known`.
  void AllowOnly(std::span<const std::string_view> known) const;

  /// The object that `path` names, seen from here; see docs/data.md.
  Object& FindObject(std::string_view path) const;
  /// The asset that this text names, or that stands here inline.
  Asset& AsAsset() const;

  /// An identifier for this very field that follows from the "uid" of its object and never changes.
  std::string StampedId() const;
  /// Fails when the scene has this identifier already.
  void ClaimId(const std::string& id) const;

  const std::string& File() const { return *layers.back().file; }
  const std::vector<DataLayer>& Layers() const { return layers; }

 private:
  const Json& Value() const;
  std::string FieldOf(std::string_view member) const;
  template <class Step>
  decltype(auto) Located(Step step) const;

  std::vector<DataLayer> layers;
  const DataScope* scope;
  std::string field;
  bool isGiven = true;
};

}  // namespace Corvane
