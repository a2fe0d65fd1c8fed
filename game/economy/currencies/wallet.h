#pragma once

#include <algorithm>
#include <limits>

#include "engine/core/event.h"
#include "framework/core/utils/preference_stored_value.h"

namespace Corvane::Tarnwick {

class GemsCurrency;
class GoldCurrency;

/// The player's holding of the currency `T`.
template <class T>
class IInGameCurrencyWallet {
 public:
  virtual ~IInGameCurrencyWallet() = default;

  virtual T& GetCurrency() const = 0;
  virtual int Balance() const = 0;
  /// Stops at the largest balance there is. Both ignore an amount that is not above 0.
  virtual void Put(int amount) = 0;
  /// Takes all of it or nothing.
  virtual void Take(int amount) = 0;

  Event<> BalanceChangedEvent;
};

/// Keeps its balance in the preferences.
template <class T>
class StoredWallet : public IInGameCurrencyWallet<T> {
 public:
  static constexpr int kFirstBalance = 1000;

  void Init(T& ownCurrency) { currency = &ownCurrency; }

  T& GetCurrency() const override { return *currency; }
  int Balance() const override { return balance.Value(); }

  void Put(int amount) override {
    if (amount > 0) SetBalance(std::min(Balance(), std::numeric_limits<int>::max() - amount) + amount);
  }

  void Take(int amount) override {
    if (amount > 0 && Balance() >= amount) SetBalance(Balance() - amount);
  }

 protected:
  explicit StoredWallet(const std::string& key) : balance(key, kFirstBalance) {}

 private:
  void SetBalance(int value) {
    balance.SetValue(value);
    this->BalanceChangedEvent.Raise();
  }

  T* currency = nullptr;
  PreferenceStoredValue<int> balance;
};

class GemsWallet : public StoredWallet<GemsCurrency> {
 public:
  GemsWallet() : StoredWallet("GemsWallet") {}
};

class GoldWallet : public StoredWallet<GoldCurrency> {
 public:
  GoldWallet() : StoredWallet("GoldWallet") {}
};

}  // namespace Corvane::Tarnwick
