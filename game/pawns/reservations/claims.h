#pragma once

#include <vector>

#include "game/pawns/reservations/reservation.h"
#include "game/world/parts/promise.h"

namespace Corvane::Tarnwick {

class KeyResourceContainer;
class KeyedSource;
class Pickable;
class Pickables;
class Storage;
class WorkReceiver;

/// A worker's place at a job.
class Vacancy {
 public:
  explicit Vacancy(WorkReceiver& work);

  const Promise<WorkReceiver>& Claim() const { return claim; }

 private:
  Promise<WorkReceiver> claim;
  Reservation place;
};

/// Units on their way out of a source: claimed, then loaned, then gone. Destroyed before the last step, it
/// puts them back.
class Withdrawal {
 public:
  Withdrawal(Storage& storage, int quantity);
  /// `source` is a part of `owner`.
  Withdrawal(const Tracked& owner, KeyedSource& source, const Resource* resource, int quantity);
  explicit Withdrawal(KeyResourceContainer& container);

  const Resource* GetResource() const { return units.Key(); }
  int Quantity() const { return units.Quantity(); }

  /// Both throw when the source is gone.
  void Loan();
  void ApplyLoan();

 private:
  Ref<const Tracked> owner;
  Promise<Resource> units;
  std::function<void()> loan;
  std::function<void()> cancelLoan;
  std::function<void()> applyLoan;
  Reservation held;
};

/// Room promised in a storage.
class Delivery {
 public:
  explicit Delivery(Storage& storage);

  Storage& GetStorage() const { return *storage; }
  void Claim(int units);
  void Apply();

 private:
  Ref<Storage> storage;
  int quantity = 0;
  Reservation room;
};

/// The pickables that one pawn has set out for or is carrying. Those that are not delivered lie about again.
class PickableBasket {
 public:
  /// Claims it.
  void Add(Pickable& pickable);
  void RemoveAllFrom(Pickables& pickables);

 private:
  std::vector<Ref<Pickable>> collection;
  std::vector<Reservation> claims;
};

}  // namespace Corvane::Tarnwick
