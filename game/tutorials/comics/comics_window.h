#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "game/tutorials/comics/comic.h"

namespace Corvane {
class Button;
}  // namespace Corvane

namespace Corvane::Tarnwick {

class ComicPageElement;
class ComicsService;
class ITransitionAnimation;
class TransitionSwitcher;

/// Draws the running comic. A tap turns the page, or finishes the turn that is under way. However a comic
/// ends, it ends once, and nothing of it plays on.
class ComicsWindow : public Component {
 public:
  void Init(ComicsService& service) { comicsService = &service; }

 private:
  void OnEnable() override;
  void StartComic(Comic& started);
  void EndComic();
  void OnTap();
  Coroutine TurnPage(Comic::Transition transition);
  void StartTapHint();
  void StopTapHint();

  Ref<TransitionSwitcher> transitionSwitcher;
  Ref<ComicPageElement> toElement;
  Ref<ComicPageElement> fromElement;
  Ref<Object> root;
  Ref<Button> button;
  Ref<Button> skip;
  Ref<Object> tapTxt;

  ComicsService* comicsService = nullptr;
  /// Null while none shows.
  Comic* comic = nullptr;
  ITransitionAnimation* transitionAnimation = nullptr;
  Connections whileShowing;
  Tween tapHint;

  FIELDS(ComicsWindow, (Component), (transitionSwitcher, toElement, fromElement, root, button, skip, tapTxt),
         ());
};

}  // namespace Corvane::Tarnwick
