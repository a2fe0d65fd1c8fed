/*
 * Takes the game through its windows and popups and measures the interface at several screen
 * sizes, in each of two languages. Inspect is the centre: it resizes the game, then has the free
 * functions check the texts and buttons on show. The other helpers only bring up the next screen
 * and call it. The state carries over from one step to the next, so the language, the purchases
 * and the granted buildings shape all the screens that follow.
 */
#include <cstdlib>

#include "engine/ui/rect_transform.h"
#include "engine/ui/touch/touch_map.h"
#include "game/foundation/settings/resource_amounts.h"
#include "game/ui/popups/airdrop_popup.h"
#include "game/ui/popups/clickable_popup.h"
#include "game/ui/popups/expedition_window.h"
#include "game/world/interaction/interaction.h"
#include "tests/game/ui/interface_test.h"

namespace Corvane::Tarnwick {
namespace {

constexpr float kLeastButtonPixels = 44;
constexpr float kLeastTextPixels = 14;
constexpr float kSlackPixels = 0.1f;
/// The letters of two lines whose boxes touch are still twice this far apart.
constexpr float kLeadingEms = 0.1f;
// Inspect leaves the game at the last of these sizes, and InspectWindow gives its drags in that
// size's pixels, with x = 270 as the middle of 540. Another last size needs other drags.
const Vec2Int kScreenSizes[] = {{1280, 720}, {1080, 2400}, {540, 960}};

// Reads the vertical scale from the matrix's second column, which is right only for text that is
// not rotated.
float PixelsPerUnit(const Text& text) { return text.Owner().WorldMatrix()[1].y; }

/// Where the letters stand, less what their list hides.
Rect InkOf(const ShownText& shown) {
  const Text::Fitted& fit = shown.text->Fit();
  const Vec2 size = fit.layout.Size() * fit.size * PixelsPerUnit(*shown.text);
  // The room left over is shared out by alignment: centred text 60 wide in a box of 100 starts
  // (100 - 60) * 0.5 = 20 in.
  const Vec2 min = shown.rect.min + (shown.rect.Size() - size) * Fraction(shown.text->Alignment());
  // Sides lose only the slack, while top and bottom lose a tenth of the letter size, 2 pixels at
  // 20.
  const Vec2 blank(kSlackPixels, kLeadingEms * fit.size * PixelsPerUnit(*shown.text));
  const Rect ink{min + blank, min + size - blank};
  const auto* list = shown.text->Owner().FindInParents<ScrollView>();
  // Text scrolled wholly out of its list ends up without area, which the checks below pass over.
  return list ? Overlap(ink, RectTransform::ScreenRectOf(list->Owner())) : ink;
}

/// Those that no window or backdrop has been laid over.
std::vector<ShownText> UncoveredTexts() {
  const TouchMap map;
  std::vector<const Object*> drawn;
  // Collected in the order of drawing, so a later place in the list means nearer to the viewer.
  Canvases::Current().VisitShown([&](const ShownObject& shown) { drawn.push_back(shown.object); });
  std::vector<ShownText> texts = TextsOnShow();
  std::erase_if(texts, [&](const ShownText& shown) {
    const ShownObject* top = map.At(InkOf(shown).Center());
    // Whatever takes a touch at the text's centre covers the text only if it is drawn after it. A
    // button behind its own label is drawn earlier and does not count. Where nothing takes the
    // touch, the text stays.
    return top && std::ranges::find(drawn, top->object) > std::ranges::find(drawn, &shown.text->Owner());
  });
  return texts;
}

void ExpectReadableTexts(const Rect& screen) {
  const std::vector<ShownText> texts = UncoveredTexts();
  for (size_t i = 0; i < texts.size(); ++i) {
    const Text& text = *texts[i].text;
    const Rect ink = InkOf(texts[i]);
    EXPECT_FALSE(text.IsClipped()) << text.GetText();
    EXPECT_GE(text.Fit().size * PixelsPerUnit(text) + kSlackPixels, kLeastTextPixels) << text.GetText();
    EXPECT_TRUE(!HasArea(ink) || (screen.Contains(ink.min) && screen.Contains(ink.max))) << text.GetText();
    // Looks only at the texts before this one, so that each pair is compared once and no text with
    // itself.
    for (const ShownText& other : std::span(texts).first(i)) {
      EXPECT_FALSE(HasArea(Overlap(ink, InkOf(other)))) << text.GetText() << " / " << other.text->GetText();
    }
  }
}

void ExpectPressableButtons(const Rect& screen) {
  for (const ShownButton& shown : ButtonsOnShow()) {
    const std::string path = shown.button->Owner().Path();
    EXPECT_GE(std::min(shown.rect.Size().x, shown.rect.Size().y) + kSlackPixels, kLeastButtonPixels) << path;
    const Rect inner{shown.rect.min + kSlackPixels, shown.rect.max - kSlackPixels};
    // A button in a list may lie off the screen, as scrolling can bring it in, but it still has to
    // be large enough.
    EXPECT_TRUE(shown.list || (screen.Contains(inner.min) && screen.Contains(inner.max))) << path;
  }
}

/// Walks the screens in one language. With TARNWICK_SHOTS naming a folder, it leaves a picture of each there.
class Screens : public InterfaceTest, public testing::WithParamInterface<std::string> {
 protected:
  void Inspect(const std::string& name) {
    game->Run(0.6);
    for (const Vec2Int& size : kScreenSizes) {
      const std::string title = fmt::format("{}-{}-{}x{}", name, GetParam(), size.x, size.y);
      // The checks sit in free functions, so this trace is what names the screen, language and
      // size in a failure.
      SCOPED_TRACE(title);
      game->Resize(size);
      ExpectReadableTexts({Vec2(0), Vec2(size)});
      ExpectPressableButtons({Vec2(0), Vec2(size)});
      // The checks above do not stop the test, so a screen that fails them still gets its picture.
      if (const char* folder = std::getenv("TARNWICK_SHOTS"))
        game->Shoot(fmt::format("{}/{}.png", folder, title));
    }
  }

  /// From the top of its list downwards.
  void InspectWindow(const std::string& button, const std::string& stage, int pages) {
    Press(button);
    for (int page = 1; page <= pages; ++page) {
      // Each drag goes 530 pixels up, which brings on the rows further down. The first page needs
      // none.
      if (page > 1) game->Drag({270, 150}, {270, 680});
      Inspect(fmt::format("{}-{}-{}", button, stage, page));
    }
  }

  void InspectSettings() {
    for (const std::string button : {"Menu", "Language"}) {
      Press(button);
      Inspect(button);
    }
    // The parameter is also the name of the language's button. The choice holds for all later
    // screens, which is why the settings are inspected first.
    Press(GetParam());
    Inspect("Settings");
    Press("Close");
  }

  void InspectShopping() {
    InspectWindow("Shop", "new", 3);
    Press("Legendary 1");
    InspectWindow("Shop", "bought", 1);
    Press("Legendary 6");
    Inspect("Offer");
    Press("BuyPack");
    Inspect("Ad");
    game->Run(5);
    Inspect("Ad-over");
    // Several windows may still lie over each other after the ad, so Close is pressed until no
    // such button is left.
    Press("AdContinueClose");
    while (game->HasButton("Close")) Press("Close");
  }

  void InspectPopups() {
    // A long name and, below, amounts of three digits put the layout under strain.
    InteractionCraftable interaction;
    interaction.name = "Dead tree";
    interaction.buttonText = "Upgrade";
    interaction.craftableName = "Pachycephalosaur";
    interaction.craftableLevel = 2;
    Get<ClickablePopup>().ProcessInteraction(interaction);
    Inspect("Interaction");
    Press("InteractionClose");

    const ResourceAmounts goods{
        {Named("Wood"), 120}, {Named("Steel"), 120}, {Named("Food"), 120}, {Named("Water"), 120}};
    Get<GameUI>().Owner().FindChild("Airdrop Popup")->Get<AirdropPopup>().Process(goods);
    Inspect("Airdrop");
    Press("Close");

    ExpeditionWindow& expedition = Get<GameUI>().GetExpeditionWindow();
    expedition.OpenExpeditionPopup(25, goods, [] {});
    Inspect("Expedition");
    Press("Send");
    for (const std::string button : {"Double", "Claim"}) {
      // Opened anew for each button. By the second time the doubling is spent, so the popup is
      // inspected both with and without Double.
      expedition.OpenExpeditionCompletedPopup(/*hasMultiply=*/true, goods, [] {}, [] {});
      Inspect("Expedition-" + button);
      Press(button);
    }
  }
};

TEST_P(Screens, AreReadableAndPressableAtEverySize) {
  InspectSettings();
  Inspect("Camp-early");
  InspectWindow("Craft", "early", 1);
  InspectShopping();

  Grant({"Tent#1", "SteelStorage#1", "Workbench#1", "Chainsaw#1", "FoodStorage#1", "WaterStorage#1", "Gym#1",
         "DinoStall#1"});
  // Each window takes the place of the one before, so one Close after the last is enough.
  InspectWindow("Craft", "middle", 3);
  InspectWindow("Stats", "middle", 2);
  InspectWindow("Dinos", "middle", 1);
  Press("Close");

  Grant({"WoodStorage#4", "SteelStorage#4", "FoodStorage#4", "WaterStorage#4", "Grinder#2", "Iguanodon#1",
         "Triceratops#1", "Parasaurolophus#1", "Pachycephalosaur#1", "SolarPanel#1", "RadioTower#1"});
  // Adds to each storage what it lacks, so that the late screens are inspected with full stocks.
  for (const Ref<Storage>& storage : Camp().Storages()) storage->Add(storage->Deficit());
  InspectWindow("Craft", "late", 2);
  InspectWindow("Stats", "late", 1);
  InspectWindow("Dinos", "late", 1);
  Press("Close");
  Inspect("Camp-late");
  InspectPopups();
}

INSTANTIATE_TEST_SUITE_P(, Screens, testing::Values("English", "Russian"),
                         [](const auto& language) { return language.param; });

}  // namespace
}  // namespace Corvane::Tarnwick
