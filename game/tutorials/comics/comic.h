#pragma once

#include "engine/core/event.h"

namespace Corvane::Tarnwick {

class ComicPageSetup;
class ComicSetup;

/// One showing of a comic: which page is up, and whether it is being turned. It begins before its first page.
class Comic {
 public:
  /// The first comes from no page, and the last goes to none.
  struct Transition {
    const ComicPageSetup* fromPage = nullptr;
    const ComicPageSetup* toPage = nullptr;
  };

  explicit Comic(const ComicSetup& setup) : setup(setup) {}

  const ComicSetup& GetComicSetup() const { return setup; }
  const ComicPageSetup* CurrentPage() const { return PageAt(pageIndex); }
  const ComicPageSetup* NextPage() const { return PageAt(pageIndex + 1); }
  bool HasTransition() const { return hasTransition; }

  /// Starts a transition; whoever plays it calls `FinishTransition`.
  void GoToNextPage();
  void FinishTransition();
  void SkipTransition() { SkipTransitionEvent.Raise(); }
  /// The comic may be gone when this returns.
  void EndComic() { EndComicEvent.Raise(); }

  Event<Transition> TransitionStartedEvent;
  Event<> NextPageEvent;
  Event<> SkipTransitionEvent;
  Event<> EndComicEvent;

 private:
  const ComicPageSetup* PageAt(int index) const;

  const ComicSetup& setup;
  int pageIndex = -1;
  bool hasTransition = false;
};

}  // namespace Corvane::Tarnwick
