#pragma once

#include <map>
#include <optional>
#include <string>

namespace Corvane {

/// How far a game has come. Resources and craftables go by the names that the player sees.
struct GameState {
  struct Stock {
    bool operator==(const Stock&) const = default;

    int quantity = 0;
    int capacity = 0;
  };

  /// Of the storages that are crafted.
  std::map<std::string, Stock> storages;
  /// Levels count from 1.
  std::map<std::string, int> crafted;
  /// The one that is running.
  std::optional<std::string> craft;
  int pawns = 0;
  int zonesOpen = 0;
  int zones = 0;
  /// The id of the one that is running.
  std::optional<std::string> tutorialNode;
  bool tutorialFinished = false;
  /// Whether one is on show.
  bool comic = false;
  /// Whether the ending comic is finished.
  bool ended = false;
  /// `under way` from the pawn taking the job to the ride home, then `back` until the package is claimed.
  std::optional<std::string> expedition;
};

/// Nothing outside the game scene.
std::optional<GameState> ReadGameState();

}  // namespace Corvane
