/*
 * Turns pages in two steps: `GoToNextPage` only announces the turn, and `FinishTransition` moves
 * the index.
 */
#include "game/tutorials/comics/comic.h"

#include "game/foundation/settings/comics_settings.h"

namespace Corvane::Tarnwick {

void Comic::GoToNextPage() {
  hasTransition = true;
  TransitionStartedEvent.Raise({CurrentPage(), NextPage()});
}

void Comic::FinishTransition() {
  hasTransition = false;
  ++pageIndex;
  // Raised after the index has moved, so listeners find the new page in `CurrentPage`.
  NextPageEvent.Raise();
}

const ComicPageSetup* Comic::PageAt(int index) const {
  return index >= 0 && index < std::ssize(setup.Pages()) ? setup.Pages()[index] : nullptr;
}

}  // namespace Corvane::Tarnwick
