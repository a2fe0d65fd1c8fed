#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/foundation/tools/clock_stop.h"
#include "game/tutorials/comics/comic.h"

namespace Corvane::Tarnwick {

class AnalyticsEvents;
class ComicsSave;

/// Runs one comic at a time, with the game clock stopped, and records in the save those that were finished.
class ComicsService : public Component {
 public:
  void Init(ComicsSave& comicsSave, AnalyticsEvents& events);

  bool HasComic() const { return comic.has_value(); }
  bool IsComicFinished(const ComicSetup* setup) const;

  /// Does nothing while a comic shows.
  void StartComic(const ComicSetup* setup);
  void SkipComic();

  Event<Comic&> StartComicEvent;
  Event<Comic&> FinishComicEvent;
  Event<Comic&> SkipComicEvent;

 private:
  void OnDestroy() override { clockStop.reset(); }
  void FinishComic();
  Coroutine AutoClick();

  ComicsSave* save = nullptr;
  AnalyticsEvents* analytics = nullptr;
  std::optional<Comic> comic;
  std::optional<ClockStop> clockStop;
  Connections whileShowing;

  FIELDS(ComicsService, (Component), (), ());
};

/// Plays its comic at the start of the scene, until it has been finished once.
class ComicStarter : public Component {
 public:
  void Init(ComicsService& service) { comicsService = &service; }

 private:
  void Start() override;

  const ComicSetup* setup = nullptr;

  ComicsService* comicsService = nullptr;

  FIELDS(ComicStarter, (Component), (setup), ());
};

}  // namespace Corvane::Tarnwick
