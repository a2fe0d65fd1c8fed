#pragma once

#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/services/local_analytics.h"
#include "framework/shop/shop.h"
#include "game/economy/currencies/currencies.h"
#include "tests/game/base/camp_test.h"

namespace Corvane::Tarnwick {

/// The shipped game, with the player's ways through an ad and a look into the analytics file.
class EconomyTest : public CampTest {
 protected:
  static IInGameCurrencyWallet<GemsCurrency>& Gems() { return Get<IInGameCurrencyWallet<GemsCurrency>>(); }
  static IInGameCurrencyWallet<GoldCurrency>& Gold() { return Get<IInGameCurrencyWallet<GoldCurrency>>(); }
  /// "Skins/Knight".
  static Shops::ShopItem& Item(const std::string& name) {
    return Resources::Current().Load<Shops::ShopItem>("Shop/Items/" + name);
  }

  void WatchAd() {
    ASSERT_TRUE(game->RunUntil([&] { return game->HasButton("AdContinueClose"); }));
    Press("AdContinueClose");
  }

  /// Each line of the file as its event's name, followed by the values of its parameters.
  std::vector<std::string> AnalyticsFile() {
    game->GetEngine().FlushEvent.Raise();
    std::vector<std::string> events;
    std::istringstream file(data.Read(LocalEventAnalytics::kFileName));
    for (std::string line; std::getline(file, line);) {
      const auto event = nlohmann::ordered_json::parse(line);
      std::string& text = events.emplace_back(event["event"]);
      for (const auto& value : event["parameters"])
        text += " " + (value.is_string() ? value.get<std::string>() : value.dump());
    }
    return events;
  }
};

}  // namespace Corvane::Tarnwick
