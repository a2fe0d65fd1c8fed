/*
 * Tells how long a comic's page stays and where it stands, and finds comics by ID. Loading points
 * each listed page back to its comic, which the page's own `Validate` relies on.
 */
#include "game/foundation/settings/comics_settings.h"

#include <limits>

#include "engine/core/log.h"

namespace Corvane::Tarnwick {

float ComicSetup::GetAutoClickTime(const ComicPageSetup* page) const {
  if (!hasAutoClick) return 0;
  const auto own = std::ranges::find(autoClickSetups, page, &AutoClickSetupPerPage::comicPage);
  // A page's own time replaces the general one, and `durationShow` is added to either: 3 with a
  // `durationShow` of 0.5 gives 3.5.
  return (own == autoClickSetups.end() ? autoClickTime : own->autoClickTime) + durationShow;
}

int ComicSetup::GetPageNumber(const ComicPageSetup* page) const {
  const auto found = std::ranges::find(pages, page);
  return found == pages.end() ? std::numeric_limits<int>::min() : static_cast<int>(found - pages.begin());
}

void ComicSetup::OnLoaded() {
  for (ComicPageSetup* page : pages) page->comic = this;
}

const ComicSetup* ComicsSettings::GetComicByID(std::string_view id) const {
  const ComicSetup* setup = FindByID(setups, id);
  if (!setup) Log::Error("This Comic is not listed");
  return setup;
}

void ComicsSettings::Validate() const {
  CheckIDsAreUnique(setups, "setups", [this](std::string_view id) { return GetComicByID(id); });
}

}  // namespace Corvane::Tarnwick
