/*
 * Fades between two stacked images. A turn starts with `SetStartPosition`, which makes the upper
 * image opaque, and `PlayRoutine` then picks the fade by which of the two pages is missing.
 */
#include "game/tutorials/comics/transitions.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/foundation/settings/comics_settings.h"

namespace Corvane::Tarnwick {

Image& ComicPageElement::GetImage() const { return Owner().Get<Image>(); }

void ComicPageElement::SetPage(const ComicPageSetup* page) {
  comicPage = page;
  if (page) GetImage().SetSprite(page->image);
}

Coroutine FadeTransition::PlayRoutine(Ref<ComicPageElement> fromPage, Ref<ComicPageElement> toPage) {
  Image& from = fromPage->GetImage();
  Image& to = toPage->GetImage();
  if (!toPage->ComicPage()) {
    to.SetAlpha(0);
    fade = Tweens::Fade(from, 0, fromPage->ComicPage()->comic->durationHide).SetEase(Ease::InSine);
  } else if (!fromPage->ComicPage()) {
    // Without a previous page the upper image may still hold an old picture, so it is hidden.
    from.SetAlpha(0);
    to.SetAlpha(0);
    fade = Tweens::Fade(to, 1, toPage->ComicPage()->comic->durationShow).SetEase(Ease::InSine);
  } else {
    // The lower image is already opaque from the first page's fade, so uncovering it is enough.
    fade = Tweens::Fade(from, 0, fromPage->ComicPage()->comic->durationHide).SetEase(Ease::OutSine);
  }
  co_await fade.SetRealTime();
}

void FadeTransition::SetStartPosition(ComicPageElement& page) { page.GetImage().SetAlpha(1); }

}  // namespace Corvane::Tarnwick
