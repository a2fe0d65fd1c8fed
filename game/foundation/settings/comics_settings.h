#pragma once

#include "engine/ui/sprite.h"
#include "game/foundation/identifiers/unique_id_asset.h"

namespace Corvane::Tarnwick {

class ComicSetup;

enum class TransitionAnimations { None, Fade };
ENUM_NAMES(TransitionAnimations, None, Fade);

class ComicPageSetup : public Asset {
 public:
  void Validate() const override { CheckField(comic != nullptr, "", "is not among the pages of any comic"); }

  Sprite image;
  /// Set by the comic that lists it.
  const ComicSetup* comic = nullptr;

  FIELDS(ComicPageSetup, (Asset), (image), ());
};

/// A comic of at least one page. Its times are in real seconds.
class ComicSetup : public Asset {
 public:
  struct AutoClickSetupPerPage {
    const ComicPageSetup* comicPage = nullptr;
    float autoClickTime = 0;

    FIELDS(AutoClickSetupPerPage, (), (comicPage, autoClickTime), ());
  };

  const std::string& ID() const { return id->Value(); }
  std::span<const ComicPageSetup* const> Pages() const { return {pages.data(), pages.size()}; }
  /// How long `page` stays before it turns by itself; 0 when pages do not.
  float GetAutoClickTime(const ComicPageSetup* page) const;
  /// Counted from 0; the smallest `int` for a page of another comic.
  int GetPageNumber(const ComicPageSetup* page) const;

  void Validate() const override { CheckField(!pages.empty(), "pages", "must not be empty"); }

  std::string eventNameStart;
  std::string eventNameFinish;
  TransitionAnimations transitionAnimation = TransitionAnimations::Fade;
  bool hasAutoClick = false;
  float durationShow = 0;
  float durationHide = 0;

 private:
  void OnLoaded() override;

  const UniqueIDAsset* id = nullptr;
  std::vector<ComicPageSetup*> pages;
  float autoClickTime = 0;
  std::vector<AutoClickSetupPerPage> autoClickSetups;

  FIELDS(ComicSetup, (Asset), (id, pages),
         (eventNameStart, eventNameFinish, transitionAnimation, hasAutoClick, autoClickTime, autoClickSetups,
          durationShow, durationHide));
};

class ComicsSettings : public Asset {
 public:
  /// Logs an error and gives null when there is none.
  const ComicSetup* GetComicByID(std::string_view id) const;

  void Validate() const override;

  std::vector<const ComicSetup*> setups;

  FIELDS(ComicsSettings, (Asset), (setups), ());
};

}  // namespace Corvane::Tarnwick
