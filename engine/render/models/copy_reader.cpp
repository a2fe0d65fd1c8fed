/*
 * Turns a shape's placement options into a list of matrices. ReadCopies has ReadPattern lay out
 * one matrix per copy, lets Vary nudge them, thins them by chance and has Mirror add reflections
 * of those left. A matrix is place * pattern * own, so a shape is turned and scaled about its own
 * origin first, then laid out, then moved.
 */
#include "engine/render/models/copy_reader.h"

#include "engine/render/models/option_reader.h"

namespace Corvane {
namespace {

using Pattern = std::vector<Mat4>;

constexpr int kMostCopies = 4096;

Mat4 Placed(Vec3 position, float yaw = 0, float scale = 1) {
  return Compose(position, AngleAxis(yaw, kUp), Vec3(scale));
}

int CopyCount(const DataNode& node, float count) {
  // A NaN fails too, as it never equals its floor, and checking before the cast keeps a huge
  // number from overflowing the int.
  if (count != std::floor(count) || count < 1 || count > kMostCopies) {
    node.Fail(fmt::format("must make a whole number of copies from 1 to {}", kMostCopies));
  }
  return static_cast<int>(count);
}

/// A yaw, or all three angles.
Vec3 ReadAngles(OptionReader& options, std::string_view name) {
  const auto given = options.Take(name);
  return !given ? Vec3() : given->IsNumber() ? kUp * given->AsFloat() : Read<Vec3>(*given);
}

Pattern ReadLine(const DataNode& node, OptionReader& options) {
  const Vec4 row = Read<Vec4>(node);
  const Vec3 turn = ReadAngles(options, "turn");
  const float grow = options.Get("grow", 1.f);
  Pattern pattern;
  // Copy i is i steps away and turned i times. With grow 0.5 the scales run 1, 0.5, 0.25 while the
  // spacing stays even.
  for (int i = 0; i < CopyCount(node, row[0]); ++i) {
    pattern.push_back(
        Compose(Vec3(row[1], row[2], row[3]) * Vec3(i), Euler(turn * Vec3(i)), Vec3(std::pow(grow, i))));
  }
  return pattern;
}

Pattern ReadGrid(const DataNode& node) {
  const auto row = ReadRow(node, 6, std::array<float, 6>{});
  const int across = CopyCount(node, row[0]), high = CopyCount(node, row[1]), deep = CopyCount(node, row[2]);
  Pattern pattern;
  // Multiplied as a float, since three counts of 4096 would overflow an int. x runs fastest: in a
  // 3 by 2 by 2 grid, i = 7 is the cell (1, 0, 1).
  for (int i = 0; i < CopyCount(node, static_cast<float>(across * high) * deep); ++i) {
    pattern.push_back(
        Placed(Vec3(i % across, i / across % high, i / across / high) * Vec3(row[3], row[4], row[5])));
  }
  return pattern;
}

Pattern ReadRadial(const DataNode& node, OptionReader& options) {
  const auto [number, radius, arc] = ReadRow(node, 1, std::array{0.f, 0.f, 360.f});
  const std::string around = options.Get<std::string>("around", "y");
  if (around != "x" && around != "y" && around != "z") options.Node().FailAt("around", "must be x, y or z");
  const Vec3 axis = around == "x" ? kRight : around == "y" ? kUp : kForward;
  const Vec3 outwards = around == "y" ? kForward : kUp;

  const int count = CopyCount(node, number);
  Pattern pattern;
  // A full circle puts 4 copies at 0, 90, 180 and 270, with none doubled at 360. An arc of 90 puts
  // 3 at -45, 0 and 45, and a lone copy at 0.
  for (int i = 0; i < count; ++i) {
    // A part of a circle is centred on the outward axis and has a copy at each end.
    const float angle =
        arc >= 360 ? 360.f * i / count : arc * (i - (count - 1) / 2.f) / std::max(count - 1, 1);
    pattern.push_back(glm::mat4_cast(AngleAxis(angle, axis)) * Placed(outwards * radius));
  }
  return pattern;
}

Pattern ReadScatter(const DataNode& node, Seed seed) {
  const auto [count, width, depth] = ReadRow(node, 2, std::array{0.f, 0.f, -1.f});
  Pattern pattern;
  for (int i = 0; i < CopyCount(node, count); ++i) {
    // Without a depth the row keeps its -1 and width is the radius of a disc; otherwise the area
    // is a rectangle around the origin.
    const Vec2 spot =
        depth < 0 ? seed[i].InDisc() * width : Vec2(seed[i].Signed3()) * Vec2(width, depth) / 2.f;
    pattern.push_back(Placed({spot.x, 0, spot.y}, seed[i].Unit() * 360));
  }
  return pattern;
}

Pattern ReadList(const DataNode& node) {
  Pattern pattern;
  for (const DataNode& item : node.Items()) {
    const auto [x, y, z, yaw, scale] = ReadRow(item, 3, std::array{0.f, 0.f, 0.f, 0.f, 1.f});
    pattern.push_back(Placed({x, y, z}, yaw, scale));
  }
  return pattern;
}

Pattern ReadPattern(OptionReader& options, Seed seed) {
  constexpr std::string_view kPatterns[] = {"repeat", "grid", "radial", "scatter", "copies"};
  if (std::ranges::count_if(kPatterns, [&](std::string_view name) { return options.Has(name); }) > 1) {
    options.Node().Fail(
        fmt::format("takes only one of {}; put it in a group for more", fmt::join(kPatterns, ", ")));
  }
  if (const auto line = options.Take("repeat")) return ReadLine(*line, options);
  if (const auto grid = options.Take("grid")) return ReadGrid(*grid);
  if (const auto radial = options.Take("radial")) return ReadRadial(*radial, options);
  if (const auto scatter = options.Take("scatter")) return ReadScatter(*scatter, seed);
  if (const auto list = options.Take("copies")) return ReadList(*list);
  // No pattern still means one copy, which vary, chance and mirror can act on.
  return {Mat4(1)};
}

void Vary(const DataNode& node, Seed seed, Pattern& pattern) {
  OptionReader options(node);
  const Vec3 offset = options.Get("at", Vec3());
  const Vec3 angles = ReadAngles(options, "rot");
  const auto scale = options.Take("scale");
  const Vec3 growth = scale ? ReadUniform<Vec3>(*scale) : Vec3();
  options.Finish();
  for (size_t i = 0; i < pattern.size(); ++i) {
    // Multiplied on the right, so a copy changes in its own axes and does not swing about the
    // pattern's origin. One draw scales all axes: a growth of 0.2 and a draw of -0.5 give 0.9.
    pattern[i] *= Compose(offset * seed[i][0].Signed3(), Euler(angles * seed[i][1].Signed3()),
                          1.f + growth * seed[i][2].Signed());
  }
}

void Mirror(const DataNode& node, std::vector<Shape::Copy>& copies) {
  const std::string& axes = node.AsText();
  if (axes != "x" && axes != "z" && axes != "xz") node.Fail("must be x, z or xz");
  for (const char axis : axes) {
    const Mat4 flip = Compose({}, kNoRotation, axis == 'x' ? Vec3(-1, 1, 1) : Vec3(1, 1, -1));
    // Walks a snapshot, since pushing to the list would invalidate the loop. For xz the second
    // pass reflects the first one's images too, making 4 copies out of 1.
    for (const Shape::Copy& copy : std::vector(copies)) {
      copies.push_back({flip * copy.matrix, copy.variation, copy.swapsSides != (axis == 'x')});
    }
  }
}

}  // namespace

std::vector<Shape::Copy> ReadCopies(OptionReader& options, Seed seed) {
  const auto scale = options.Take("scale");
  const Mat4 own =
      Compose({}, Euler(ReadAngles(options, "rot")), scale ? ReadUniform<Vec3>(*scale) : Vec3(1));
  const Mat4 place = Placed(options.Get("at", Vec3()));
  const float chance = options.Get("chance", 1.f);

  Pattern pattern = ReadPattern(options, seed[0]);
  if (const auto vary = options.Take("vary")) Vary(*vary, seed[1], pattern);
  std::vector<Shape::Copy> copies;
  for (int i = 0; i < std::ssize(pattern); ++i) {
    // The variation is the pattern index, so a dropped copy does not renumber the rest.
    if (seed[2][i].Unit() < chance) copies.push_back({place * pattern[i] * own, i});
  }
  // Last, so that a dropped copy has no image and the at offset is reflected with the rest.
  if (const auto mirror = options.Take("mirror")) Mirror(*mirror, copies);
  return copies;
}

}  // namespace Corvane
