#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "game/foundation/identifiers/id_provider.h"

namespace Corvane::Tarnwick {

/// One object's flag, kept in a save section under the object's identifier. The provider must outlive it.
/// A default-constructed one is only there to be assigned to.
class IdBool {
 public:
  using Getter = std::function<bool(const std::string& id)>;
  using Changer = std::function<void(const std::string& id)>;

  IdBool() = default;
  IdBool(const IIdProvider& idProvider, Getter getter, Changer adder, Changer remover);
  /// True while `ids`, which must outlive it, holds the identifier.
  IdBool(const IIdProvider& idProvider, std::vector<std::string>& ids);
  virtual ~IdBool() = default;

  virtual bool Value() const { return getter(idProvider->Value()); }
  virtual void Set(bool value);
  explicit operator bool() const { return Value(); }

 private:
  const IIdProvider* idProvider = nullptr;
  Getter getter;
  Changer adder;
  Changer remover;
};

/// An `IdBool` that asks the section once, when it is made, so it is cheap to read every frame. A
/// default-constructed one reads false.
class IdBoolCached : public IdBool {
 public:
  IdBoolCached() = default;
  explicit IdBoolCached(const IdBool& flag) : IdBool(flag), cachedValue(flag.Value()) {}

  bool Value() const override { return cachedValue; }
  void Set(bool value) override;

 private:
  bool cachedValue = false;
};

/// One object's state, kept in a save section under the object's identifier. The provider must outlive it.
/// A default-constructed one is only there to be assigned to.
template <class T>
class IdEnum {
 public:
  using Getter = std::function<T(const std::string& id)>;
  using Setter = std::function<void(const std::string& id, T value)>;

  IdEnum() = default;
  IdEnum(const IIdProvider& idProvider, Getter getter, Setter setter)
      : idProvider(&idProvider), getter(std::move(getter)), setter(std::move(setter)) {}

  T Value() const { return getter(idProvider->Value()); }
  void Set(T value) { setter(idProvider->Value(), value); }
  operator T() const { return Value(); }

 private:
  const IIdProvider* idProvider = nullptr;
  Getter getter;
  Setter setter;
};

}  // namespace Corvane::Tarnwick
