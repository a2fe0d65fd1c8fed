#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Corvane {
class Image;
}  // namespace Corvane

namespace Corvane::Tarnwick {

class ComicPageSetup;
class ComicSetup;

/// Draws a page with the image beside it.
class ComicPageElement : public Component {
 public:
  /// Null before a comic's first page and after its last; the old picture then stays.
  const ComicPageSetup* ComicPage() const { return comicPage; }
  Image& GetImage() const;
  void SetPage(const ComicPageSetup* page);

 private:
  const ComicPageSetup* comicPage = nullptr;

  FIELDS(ComicPageElement, (Component), (), ());
};

/// Turns a page, in real time. `fromPage` is drawn over `toPage`.
class ITransitionAnimation {
 public:
  virtual ~ITransitionAnimation() = default;
  virtual Coroutine PlayRoutine(Ref<ComicPageElement> fromPage, Ref<ComicPageElement> toPage) = 0;
  /// Takes the one that is playing to its end at once.
  virtual void Skip() = 0;
  virtual void SetStartPosition(ComicPageElement& page) = 0;
};

class FadeTransition : public Component, public ITransitionAnimation {
 public:
  Coroutine PlayRoutine(Ref<ComicPageElement> fromPage, Ref<ComicPageElement> toPage) override;
  void Skip() override { fade.Complete(); }
  void SetStartPosition(ComicPageElement& page) override;

 private:
  Tween fade;

  FIELDS(FadeTransition, (Component), (), ());
};

class TransitionSwitcher : public Component {
 public:
  /// The fade is the only one, whatever the comic asks for.
  ITransitionAnimation& GetAnimation(const ComicSetup&) const { return *fadeTransition; }

 private:
  Ref<FadeTransition> fadeTransition;

  FIELDS(TransitionSwitcher, (Component), (fadeTransition), ());
};

}  // namespace Corvane::Tarnwick
