/*
 * Lays out small canvases written as JSON and compares the resulting screen edges, sizes and line
 * counts with values worked out by hand. Show has to come first, since the other helpers look
 * their objects up by path under the canvas it loads. Most changes are read back without a Step,
 * so layout must bring itself up to date when asked.
 */
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "tests/support/engine_test.h"

namespace Corvane {
namespace {

class LayoutTest : public EngineTest {
 protected:
  void Show(const std::string& children) {
    canvas = LoadScene(R"({"Canvas": {}, "children": [)" + children + "]}");
  }
  Object& At(std::string_view path) { return *canvas->FindChild(path); }

  /// Left, bottom, right and top, in whole screen pixels.
  std::array<int, 4> Edges(std::string_view path) {
    const Rect rect = RectTransform::ScreenRectOf(At(path));
    const glm::ivec4 edges = glm::round(Vec4(rect.min, rect.max));
    return {edges[0], edges[1], edges[2], edges[3]};
  }

  Ref<Object> canvas;
};

TEST_F(LayoutTest, AnchorsFollowTheScreen) {
  Show(
      R"({"name": "Corner", "RectTransform": {"anchor": "TopRight", "position": [-20, -20], "size": [40, 40]}},
          {"name": "Bar", "RectTransform": {"anchor": "BottomStretch", "size": [0, 100], "margin": 20, "maxWidth": 600}})");
  // The second screen doubles canvas units and the others keep them as they are. On 1080 x 2400
  // the corner's right edge is 1080 - 2 * 20 = 1040 and its left 1040 - 2 * 40 = 960. On 1280 x
  // 720 the bar meets its maximum width of 600 and is centred: (1280 - 600) / 2 = 340.
  const struct {
    Vec2 screen;
    std::array<int, 4> corner, bar;
  } cases[] = {{{540, 960}, {480, 900, 520, 940}, {20, 20, 520, 120}},
               {{1080, 2400}, {960, 2280, 1040, 2360}, {40, 40, 1040, 240}},
               {{1280, 720}, {1220, 660, 1260, 700}, {340, 20, 940, 120}}};
  for (const auto& [screen, corner, bar] : cases) {
    engine->screenSize = screen;
    EXPECT_EQ(Edges("Corner"), corner);
    EXPECT_EQ(Edges("Bar"), bar);
  }
}

TEST_F(LayoutTest, APositionSetInScreenPixelsSurvivesLayout) {
  engine->screenSize = {1080, 2400};
  Author("Marker", R"({"RectTransform": {"anchor": "Top", "position": [5, 5], "fit": "Both"}})");
  Show("");
  auto& marker = Resources::Current().LoadTemplate<RectTransform>("Marker").Instantiate(*canvas);
  marker.Owner().SetPosition({300, 400, 0});
  marker.OnContentChanged();
  Step(2);

  EXPECT_EQ(marker.Owner().Position(), Vec3(300, 400, 0));
  // The anchor is the middle of the top edge, (540, 2400), and a canvas unit is two pixels: (300 -
  // 540) / 2 = -120 and (400 - 2400) / 2 = -1000.
  EXPECT_EQ(marker.AnchoredPosition(), Vec2(-120, -1000));
}

TEST_F(LayoutTest, AColumnFollowsItsItems) {
  Show(R"({"name": "Column", "RectTransform": {"anchor": "BottomLeft", "size": [100, 0], "fit": "Height"},
           "VerticalLayout": {"padding": 5, "spacing": 10}, "children": [
             {"name": "A", "RectTransform": {"size": [0, 20]}},
             {"name": "B", "RectTransform": {"size": [0, 30]}},
             {"name": "C", "RectTransform": {"size": [0, 40]}}]})");
  // The column is 5 + 20 + 10 + 30 + 10 + 40 + 5 = 120 high, so its first item has its top at 115.
  // Items of width 0 are stretched between the paddings, from 5 to 95.
  EXPECT_EQ(Edges("Column/A"), (std::array{5, 95, 95, 115}));
  At("Column/A").SetSiblingIndex(2);
  EXPECT_EQ(Edges("Column/A"), (std::array{5, 5, 95, 25}));
  At("Column/B").SetActive(false);
  // An inactive item gives up its spacing along with its height: 5 + 40 + 10 + 20 + 5 = 80.
  EXPECT_EQ(Edges("Column")[3], 80);
  At("Column/C").Destroy();
  Step();
  EXPECT_EQ(Edges("Column")[3], 30);
  At("Column/B").SetActive(true);
  At("Column/A").SetParent(*canvas);
  EXPECT_EQ(Edges("Column")[3], 40);
}

TEST_F(LayoutTest, RowsShareSpareRoomAndGridsWrap) {
  Show(R"({"name": "Row", "RectTransform": {"anchor": "BottomLeft", "size": [200, 50]},
           "HorizontalLayout": {"spacing": 10}, "children": [
             {"name": "A", "RectTransform": {"size": [40, 10]}},
             {"name": "B", "RectTransform": {"size": [0, 50], "grow": 1}}]},
          {"name": "Grid", "RectTransform": {"anchor": "BottomLeft", "size": [110, 0], "fit": "Height"},
           "GridLayout": {"cellSize": [50, 20], "spacing": 10, "align": "TopLeft"}, "children": [
             {"name": "A", "RectTransform": {}}, {"name": "B", "RectTransform": {}}, {"name": "C", "RectTransform": {}}]})");
  EXPECT_EQ(Edges("Row/A"), (std::array{0, 20, 40, 30}));
  // B takes what A and the spacing leave over: 200 - 40 - 10 = 150.
  EXPECT_EQ(Edges("Row/B"), (std::array{50, 0, 200, 50}));
  EXPECT_EQ(Edges("Grid/B"), (std::array{60, 30, 110, 50}));
  // Two cells and a gap fill the width exactly, 50 + 10 + 50 = 110, so the third cell wraps and
  // the grid grows to 20 + 10 + 20 = 50.
  EXPECT_EQ(Edges("Grid/C"), (std::array{0, 0, 50, 20}));
}

TEST_F(LayoutTest, TextWrapsThenShrinksThenReportsClipping) {
  Show(R"({"name": "Box", "RectTransform": {"size": [100, 50]}, "Text": {"size": 20}})");
  Text& text = At("Box").Get<Text>();
  // Letters are characters, not bytes, and leave out spaces and line breaks: "Dead wood pile" has
  // 14 characters but 12 letters. A single word that is too wide shrinks instead of breaking, and
  // is clipped when shrinking is not enough. Each byte of the last case that is not valid UTF-8
  // still counts as one letter.
  const struct {
    const char* text;
    size_t lines, letters;
    bool shrunk, clipped;
  } cases[] = {{"", 0, 0, false, false},
               {"Дерево", 1, 6, false, false},
               {"Dead wood pile", 2, 12, false, false},
               {"A\nB", 2, 2, false, false},
               {"Triceratops", 1, 11, true, false},
               {"Pachycephalosaur", 1, 16, true, true},
               {"a\xff\xd0", 1, 3, false, false}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.text);
    text.SetText(expected.text);
    EXPECT_EQ(text.Fit().layout.lineWidths.size(), expected.lines);
    EXPECT_EQ(text.Fit().layout.letters.size(), expected.letters);
    EXPECT_EQ(text.Fit().size < 20, expected.shrunk);
    EXPECT_EQ(text.IsClipped(), expected.clipped);
  }
}

TEST_F(LayoutTest, ADialogGrowsWithItsText) {
  Show(R"({"name": "Dialog", "template": "UI/Kit/Dialog",
           "children": [{"name": "Info", "template": "UI/Kit/Label", "Text": {"text": "Short"}}]})");
  const auto& dialog = At("Dialog").Get<RectTransform>();
  const Vec2 before = dialog.Size();
  Text& info = At("Dialog/Info").Get<Text>();
  info.SetText("A sentence that is too long to stand on one line of it");

  EXPECT_EQ(dialog.Size(), before + Vec2(0, 24));
  EXPECT_FALSE(info.IsClipped());
}

}  // namespace
}  // namespace Corvane
