#pragma once

#include "game/base/storages/keyed_source.h"

namespace Corvane::Tarnwick {

class ChickenFarmSettings;
class StoragesSave;

/// The food that waits at the farm: a source of one resource, which need not be named.
class ChickenFarmStorage : public KeyedSource {
 public:
  using KeyedSource::Claim;
  using KeyedSource::Count;
  using KeyedSource::DisplayCount;

  void Load(const ChickenFarmSettings& settings, StoragesSave& save);

  int Count(bool includeClaimed) const { return Count(resource, includeClaimed); }
  int DisplayCount() const { return DisplayCount(resource); }
  Promise<Resource> Claim(int quantity) { return Claim(resource, quantity); }
  void Add(int quantity) { KeyedSource::Add({{resource, quantity}}); }

 private:
  const Resource* resource = nullptr;
  ResourceAmounts food;
  Connection saving;
};

}  // namespace Corvane::Tarnwick
