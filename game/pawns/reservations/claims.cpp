/*
 * Pairs each claim with a `Reservation` that gives it back, so that abandoned work frees its
 * place, units, room or pickables. When a claim moves to its next stage, the old undo step is
 * consumed and, if something can still be undone, a new one takes over.
 */
#include "game/pawns/reservations/claims.h"

#include "game/base/storages/keyed_source.h"
#include "game/base/storages/storage.h"
#include "game/world/objects/key_resource_container.h"
#include "game/world/parts/work_receiver.h"
#include "game/world/pickables/pickable.h"
#include "game/world/pickables/pickables.h"

namespace Corvane::Tarnwick {

// The step copies `claim`, so `claim` must stay declared ahead of `place`.
Vacancy::Vacancy(WorkReceiver& work)
    : claim(work.ClaimVacancy()), place(work, [&work, claim = claim] { work.UnclaimVacancy(claim); }) {}

Withdrawal::Withdrawal(Storage& storage, int quantity)
    : owner(storage),
      units(storage.GetResource(), quantity),
      loan([&storage, quantity] { storage.Loan(quantity); }),
      cancelLoan([&storage, quantity] { storage.CancelLoan(quantity); }),
      applyLoan([&storage, quantity] { storage.ApplyLoan(quantity); }),
      held(storage, [&storage, quantity] { storage.CancelClaim(quantity); }) {
  storage.Claim(quantity);
}

Withdrawal::Withdrawal(const Tracked& owner, KeyedSource& source, const Resource* resource, int quantity)
    : owner(owner),
      units(source.Claim(resource, quantity)),
      loan([&source, units = units] { source.Loan(units); }),
      cancelLoan([&source, units = units] { source.CancelLoan(units); }),
      applyLoan([&source, units = units] { source.ApplyLoan(units); }),
      held(owner, [&source, units = units] { source.CancelClaim(units); }) {}

// `Release` undoes the claim and the loan alike, so `held` starts with the step that `Loan`
// installs again.
Withdrawal::Withdrawal(KeyResourceContainer& container)
    : owner(container),
      units(container.Claim()),
      loan([&container, units = units] { container.Loan(units); }),
      cancelLoan([&container] { container.Release(); }),
      applyLoan([&container, units = units] { container.ApplyLoan(units); }),
      held(container, cancelLoan) {}

void Withdrawal::Loan() {
  // Replacing a reservation that is still held runs its undo, which would cancel the claim just
  // before it is loaned.
  held.Consume();
  held = Reservation(*owner, cancelLoan);
  loan();
}

void Withdrawal::ApplyLoan() {
  // `applyLoan` holds a bare reference to the source, so its owner is checked here first.
  if (!owner) throw StaleRefError();
  held.Consume();
  applyLoan();
}

Delivery::Delivery(Storage& storage) : storage(storage) {}

void Delivery::Claim(int units) {
  Storage& target = *storage;
  target.ClaimDelivery(units);
  quantity += units;
  // One reservation covers the running total: after claims of 3 and 2 it cancels 5. Unless
  // consumed, the old one would cancel its 3 when replaced.
  room.Consume();
  room = Reservation(target, [&target, total = quantity] { target.CancelDelivery(total); });
}

void Delivery::Apply() {
  room.Consume();
  storage->ApplyDelivery(std::exchange(quantity, 0));
}

void PickableBasket::Add(Pickable& pickable) {
  pickable.Claim();
  collection.emplace_back(pickable);
  claims.emplace_back(pickable, [&pickable] { pickable.Release(); });
}

void PickableBasket::RemoveAllFrom(Pickables& pickables) {
  // Delivered pickables must not be released when the basket is destroyed.
  for (Reservation& claim : claims) claim.Consume();
  pickables.RemoveAll(std::exchange(collection, {}));
}

}  // namespace Corvane::Tarnwick
