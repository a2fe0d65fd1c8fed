/*
 * Carries a comic from `StartComic`, which creates it and stops the clock, to `FinishComic`, which
 * records it and releases both. What is drawn is left to listeners of the events, and the comic's
 * own `EndComicEvent` brings control back here.
 */
#include "game/tutorials/comics/comics_service.h"

#include <algorithm>

#include "game/analytics/analytics_events.h"
#include "game/saves/comics_save.h"

namespace Corvane::Tarnwick {

void ComicsService::Init(ComicsSave& comicsSave, AnalyticsEvents& events) {
  save = &comicsSave;
  analytics = &events;
}

bool ComicsService::IsComicFinished(const ComicSetup* setup) const {
  return std::ranges::count(save->finishedComics, setup) > 0;
}

void ComicsService::StartComic(const ComicSetup* setup) {
  if (comic) return;
  comic.emplace(*setup);
  clockStop.emplace(/*scaleAfter=*/1);

  whileShowing += comic->EndComicEvent.Subscribe(this, &ComicsService::FinishComic);
  if (setup->hasAutoClick) {
    // The timer starts when a page is fully up; any turn that begins stops it, so a tap cannot be
    // followed by a late automatic turn.
    whileShowing += comic->NextPageEvent.Subscribe([this] { StartRoutine(AutoClick()); });
    whileShowing += comic->TransitionStartedEvent.Subscribe([this] { StopAllRoutines(); });
  }
  analytics->Send(setup->eventNameStart);
  StartComicEvent.Raise(*comic);
}

void ComicsService::SkipComic() {
  // This only passes the request on: the comic finishes when a listener calls its `EndComic`.
  if (comic) SkipComicEvent.Raise(*comic);
}

void ComicsService::FinishComic() {
  StopAllRoutines();
  whileShowing.Clear();

  const ComicSetup& setup = comic->GetComicSetup();
  if (!IsComicFinished(&setup)) save->finishedComics.push_back(&setup);
  analytics->Send(setup.eventNameFinish);
  // Raised before the reset, because listeners receive a reference to the comic.
  FinishComicEvent.Raise(*comic);
  comic.reset();
  clockStop.reset();
}

Coroutine ComicsService::AutoClick() {
  co_await WaitRealSeconds(comic->GetComicSetup().GetAutoClickTime(comic->CurrentPage()));
  comic->GoToNextPage();
}

void ComicStarter::Start() {
  if (!comicsService->IsComicFinished(setup)) comicsService->StartComic(setup);
}

}  // namespace Corvane::Tarnwick
