/*
 * Reads the form that a shape names into a Solid: its geometry and the stance matrix that sets it
 * in the shape's space. ReadSolid finds the kind in kKinds and hands its value, with the shape's
 * other options, to the matching reader. Readers build a form in its plain position and leave
 * turning, centring and stretching to the stance, whose rightmost matrix acts first.
 */
#include "engine/render/models/form_reader.h"

#include "engine/render/models/option_reader.h"

namespace Corvane {
namespace {

using Solid = Shape::Solid;

Mat4 Moved(Vec3 offset) { return Compose(offset, kNoRotation, Vec3(1)); }
Mat4 Turned(Vec3 degrees) { return Compose({}, Euler(degrees), Vec3(1)); }
Mat4 Scaled(Vec3 scale) { return Compose({}, kNoRotation, scale); }

/// The stance that an option names.
Mat4 Choose(OptionReader& options, std::string_view name,
            std::initializer_list<std::pair<std::string_view, Mat4>> stances, std::string fallback) {
  // The fallback goes through the same lookup, so it must be one of the stances.
  const std::string choice = options.Get(name, std::move(fallback));
  std::vector<std::string_view> known;
  for (const auto& [key, stance] : stances) {
    if (key == choice) return stance;
    known.push_back(key);
  }
  options.Node().FailAt(name, fmt::format("must be one of {}", fmt::join(known, ", ")));
}

/// Stands a flat form up with its +Z upwards, to be read from that side.
Mat4 Facing(OptionReader& options, std::string fallback = "+y") {
  // The tilt of -90 about x takes +Z to +Y and the upper side to -Z; the yaw then swings that side
  // round to the face asked for.
  return Choose(options, "face",
                {{"+y", Mat4(1)},
                 {"-z", Turned({-90, 0, 0})},
                 {"-x", Turned({-90, 90, 0})},
                 {"+z", Turned({-90, 180, 0})},
                 {"+x", Turned({-90, 270, 0})}},
                std::move(fallback));
}

// Takes the form's +Y to +X or +Z, or leaves it upright.
Mat4 Axis(OptionReader& options) {
  return Choose(options, "axis", {{"y", Mat4(1)}, {"x", Turned({0, 0, -90})}, {"z", Turned({90, 0, 0})}},
                "y");
}

Vec2 UniformOption(OptionReader& options, std::string_view name, float fallback) {
  const auto given = options.Take(name);
  return given ? ReadUniform<Vec2>(*given) : Vec2(fallback);
}

std::vector<DataNode> AtLeast(const DataNode& list, size_t count) {
  std::vector<DataNode> items = list.Items();
  if (items.size() < count) list.Fail(fmt::format("must have at least {} entries", count));
  return items;
}

/// Points given as [x, y, z], or as [x, z] on the ground.
std::vector<Vec3> ReadPoints(const DataNode& list, size_t least) {
  std::vector<Vec3> points;
  for (const DataNode& item : AtLeast(list, least)) {
    // NAN marks a missing third number, as 0 is a real coordinate. [3, 5] becomes (3, 0, 5) and
    // [3, 1, 5] stays as it is.
    const auto row = ReadRow(item, 2, std::array{0.f, 0.f, NAN});
    points.push_back(std::isnan(row[2]) ? Vec3(row[0], 0, row[1]) : Vec3(row[0], row[1], row[2]));
  }
  return points;
}

/// The numbers of a ring, without the strings that paint it.
std::vector<float> RingNumbers(const DataNode& ring, size_t least, size_t most, std::string_view layout) {
  std::vector<float> numbers;
  for (const DataNode& item : ring.Items()) {
    if (!item.IsText()) numbers.push_back(item.AsFloat());
  }
  // Counted after the strings are dropped, so paint does not use up a place in the layout.
  if (numbers.size() < least || numbers.size() > most) ring.Fail(fmt::format("must be {}", layout));
  return numbers;
}

Solid ReadBox(const DataNode& value, OptionReader& options) {
  const Forms::Box box{ReadUniform<Vec3>(value), UniformOption(options, "taper", 1),
                       options.Get("shear", Vec2()), options.Get("bevel", 0.f)};
  if (std::min({box.size.x, box.size.y, box.size.z}) <= 0) value.Fail("must be above 0 each way");
  return {box, Moved(kUp * (options.Get("center", false) ? -box.size.y / 2 : 0))};
}

Solid Column(float radius, float height, float topRadius, OptionReader& options) {
  Forms::Lathe lathe{{{radius, 0}, {topRadius, height}}, options.Count("sides", 8, 3)};
  // Capped at half the height, or the bevelled edges would cross. Radius 1, height 2 and bevel 0.1
  // give the rings (0.9, 0), (1, 0.1), (1, 1.9) and (0.9, 2).
  if (const float bevel = std::min(options.Get("bevel", 0.f), height / 2); bevel > 0) {
    lathe.profile = {{std::max(radius - bevel, 0.f), 0},
                     {radius, bevel},
                     {topRadius, height - bevel},
                     {std::max(topRadius - bevel, 0.f), height}};
  }
  const Mat4 axis = Axis(options);
  // A column laid along x or z is centred by default, an upright one stands on the origin. The
  // shift comes before the turn, so it runs along the column.
  return {lathe, axis * Moved(kUp * (options.Get("center", axis != Mat4(1)) ? -height / 2 : 0))};
}

Solid ReadCylinder(const DataNode& value, OptionReader& options) {
  // A top left out stays at -1 and takes the bottom radius, while a top of 0 makes a point.
  const auto [radius, height, top] = ReadRow(value, 2, std::array{0.f, 0.f, -1.f});
  return Column(radius, height, top < 0 ? radius : top, options);
}

Solid ReadCone(const DataNode& value, OptionReader& options) {
  const Vec2 size = Read<Vec2>(value);
  return Column(size.x, size.y, 0, options);
}

Solid ReadLathe(const DataNode& value, OptionReader& options) {
  Forms::Lathe lathe{.sides = options.Count("sides", 8, 3), .open = options.Get("open", false)};
  for (const DataNode& ring : AtLeast(value, 2)) {
    const std::vector<float> numbers = RingNumbers(ring, 2, 2, "[radius, y]");
    lathe.profile.emplace_back(numbers[0], numbers[1]);
  }
  return {lathe, Axis(options)};
}

Solid ReadSphere(const DataNode& value, OptionReader& options) {
  const bool dome = options.Get("dome", false);
  // A ball needs 2 steps or more, since with 1 both its rings would be poles of radius 0.
  const int rings = options.Count("rings", dome ? 2 : 4, dome ? 1 : 2);
  Forms::Lathe lathe{.sides = options.Count("sides", 8, 3)};
  // Equal angles on a unit circle: a dome of 2 steps has the rings (1, 0), (0.71, 0.71) and (0,
  // 1). The stance stretches it to size.
  for (int i = 0; i <= rings; ++i) {
    const float latitude = Lerp(dome ? 0 : -kPi / 2, kPi / 2, static_cast<float>(i) / rings);
    lathe.profile.emplace_back(std::cos(latitude), std::sin(latitude));
  }
  return {lathe, Scaled(ReadUniform<Vec3>(value))};
}

Solid ReadBlob(const DataNode& value, OptionReader& options) {
  // The last value is a jitter, which ReadSolid keeps unless the options give one.
  return {Forms::Blob{options.Get("fine", false) ? 80 : 20}, Scaled(ReadUniform<Vec3>(value)), 0.15f};
}

Solid Between(Vec2 fromRadii, Vec2 toRadii, int sides, OptionReader& options) {
  return {Forms::Loft{
      {{options.Get("from", Vec3()), fromRadii}, {Read<Vec3>(options.Require("to")), toRadii}}, sides}};
}

Solid ReadRod(const DataNode& value, OptionReader& options) {
  const Vec2 radii = ReadUniform<Vec2>(value);
  return Between(Vec2(radii.x), Vec2(radii.y), options.Count("sides", 5, 3), options);
}

Solid ReadBeam(const DataNode& value, OptionReader& options) {
  // Points a quarter turn apart on a circle are sqrt(2) radii apart, so this turns a square's side
  // into its corner radius: 0.2 becomes 0.141.
  const Vec2 cornerRadii = ReadUniform<Vec2>(value) / std::numbers::sqrt2_v<float>;
  return Between(cornerRadii, cornerRadii, 4, options);
}

Solid ReadLoft(const DataNode& value, OptionReader& options) {
  Forms::Loft loft{.sides = options.Count("sides", 6, 3), .open = options.Get("open", false)};
  for (const DataNode& ring : AtLeast(value, 2)) {
    const std::vector<float> numbers = RingNumbers(ring, 4, 5, "[x, y, z, radius] or [x, y, z, rx, ry]");
    // With four numbers the last is also the fourth, so the ring is round; a fifth gives it a
    // second radius.
    loft.rings.push_back({{numbers[0], numbers[1], numbers[2]}, {numbers[3], numbers.back()}});
  }
  return {loft};
}

Solid ReadExtrusion(const DataNode& value, OptionReader& options) {
  Forms::Extrusion extrusion{.height = options.Require("depth").AsFloat(),
                             .taper = UniformOption(options, "taper", 1)};
  for (const DataNode& corner : AtLeast(value, 3)) extrusion.outline.push_back(Read<Vec2>(corner));
  // Standing outlines reach half the depth to either side of their plane, while one in xz rises
  // from the ground. The shift comes before the turn, while the depth still runs along y.
  const Mat4 centered = Moved(kUp * (-extrusion.height / 2));
  return {extrusion, Choose(options, "plane",
                            {{"xz", Mat4(1)},
                             {"xy", Turned({-90, 0, 0}) * centered},
                             {"zy", Turned({-90, 270, 0}) * centered}},
                            "xz")};
}

Solid ReadPolygon(const DataNode& value, OptionReader&) { return {Forms::Polygon{ReadPoints(value, 3)}}; }

Solid ReadQuad(const DataNode& value, OptionReader& options) {
  const Forms::Sheet sheet{ReadUniform<Vec2>(value), options.Get("cells", Vec2Int(1))};
  // Differs from its clamped self when either count is out of range.
  if (glm::clamp(sheet.cells, 1, 128) != sheet.cells) options.Node().FailAt("cells", "must be from 1 to 128");
  return {sheet, Facing(options)};
}

Solid ReadDisc(const DataNode& value, OptionReader& options) {
  const Vec2 radii = ReadUniform<Vec2>(value);
  // Scaled while it still lies flat, so both radii count whichever way it faces. The hole scales
  // too: 0.5 at radius 2 has a radius of 1.
  return {Forms::Disc{options.Count("sides", 10, 3), options.Get("hole", 0.f)},
          Facing(options) * Scaled({radii.x, 1, radii.y})};
}

Solid ReadRibbon(const DataNode& value, OptionReader& options) {
  return {Forms::Ribbon{ReadPoints(value, 2), ReadUniform<Vec2>(options.Require("width"))}};
}

Solid ReadLeaf(const DataNode& value, OptionReader& options) {
  const Vec2 size = Read<Vec2>(value);
  Forms::Leaf leaf{size.x, size.y};
  leaf.rise = options.Get("rise", leaf.rise);
  leaf.droop = options.Get("droop", leaf.droop);
  leaf.segments = options.Count("segments", leaf.segments, 2);
  return {leaf};
}

Solid ReadText(const DataNode& value, OptionReader& options) {
  return {Forms::Text{value.AsText(), options.Get("height", Forms::Text{}.height)}, Facing(options, "-z")};
}

// Searched in order, so the first kind present wins. A new kind needs a reader and a row here, and
// the error message then lists it too.
constexpr std::pair<std::string_view, Solid (*)(const DataNode&, OptionReader&)> kKinds[] = {
    {"box", ReadBox},       {"cylinder", ReadCylinder}, {"cone", ReadCone},       {"lathe", ReadLathe},
    {"sphere", ReadSphere}, {"blob", ReadBlob},         {"rod", ReadRod},         {"beam", ReadBeam},
    {"loft", ReadLoft},     {"extrude", ReadExtrusion}, {"polygon", ReadPolygon}, {"quad", ReadQuad},
    {"disc", ReadDisc},     {"ribbon", ReadRibbon},     {"leaf", ReadLeaf},       {"text", ReadText}};

}  // namespace

Solid ReadSolid(OptionReader& options) {
  for (const auto& [kind, read] : kKinds) {
    if (!options.Has(kind)) continue;
    Solid solid = read(options.Require(kind), options);
    // Comes after the reader has run, since the jitter it set is the fallback.
    solid.jitter = options.Get("jitter", solid.jitter);
    return solid;
  }
  std::string kinds;
  for (const auto& [kind, read] : kKinds) kinds += fmt::format("{}, ", kind);
  // The list ends in a comma, which leads on to group and use, two contents that are not made
  // here.
  options.Node().Fail(fmt::format("must have one of {}group, use", kinds));
}

}  // namespace Corvane
