/*
 * Declares the components that console commands act through, each with an `Init` that takes what
 * its methods work on. The pointers start as null and are used without a test, so `Init` must come
 * before the first command. The components do not own what they point to.
 */
#pragma once

#include "engine/scene/component.h"

namespace Corvane::Tarnwick {

class AirdropService;
class Base;
class InterstitialsService;
class Resource;
class ResourcesCollection;

class AirdropDebugCommands : public Component {
 public:
  void Init(AirdropService& service) { airdropService = &service; }

  void LaunchAirplane();

 private:
  AirdropService* airdropService = nullptr;
};

/// Each command returns its reply. One that is refused changes nothing.
class DebugConsoleStoragesCommands : public Component {
 public:
  using ResourceGetter = const Resource* (ResourcesCollection::*)() const;

  void Init(Base& playerBase, const ResourcesCollection& collection);

  // The getter picks the resource out of the collection, so one method serves them all.
  std::string Add(ResourceGetter getter, int quantity);
  std::string AddEgg();

 private:
  Base* base = nullptr;
  const ResourcesCollection* resourcesCollection = nullptr;
};

class DebugInterstitialsCommands : public Component {
 public:
  void Init(InterstitialsService& service) { interstitials = &service; }

  void SetShowAds(bool showAds);

 private:
  InterstitialsService* interstitials = nullptr;
};

}  // namespace Corvane::Tarnwick
