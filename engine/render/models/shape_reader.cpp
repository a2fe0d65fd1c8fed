/*
 * Turns data nodes into a tree of shapes. ReadGroup and ReadShape call each other for nested
 * groups, handing the paint down, while the names of colours and bones and the used models are
 * gathered in the shared references for checks that must wait until reading is over.
 */
#include "engine/render/models/shape_reader.h"

#include "engine/render/models/copy_reader.h"
#include "engine/render/models/form_reader.h"
#include "engine/render/models/model.h"
#include "engine/render/models/option_reader.h"

namespace Corvane {

Shape::Group ShapeReader::ReadGroup(const DataNode& list, const Paint& inherited) {
  Shape::Group group;
  for (const DataNode& node : list.Items()) group.push_back(ReadShape(node, inherited));
  return group;
}

Tone ShapeReader::ReadTone(const DataNode& node) {
  Tone tone = Tone::Read(node, ownColors);
  if (!tone.name.empty()) references.colors.insert(tone.name);
  return tone;
}

Shape ShapeReader::ReadShape(const DataNode& node, const Paint& inherited) {
  OptionReader options(node);
  Shape shape;
  // A used model takes no paint from here. As the paint options are then not asked for, giving one
  // beside "use" makes Finish fail.
  if (!options.Has("use")) shape.paint = ReadPaint(options, inherited);
  // This replaces the bone that came with the inherited paint, so a member without a "bone" of its
  // own has an empty one.
  shape.paint.bone = options.Get<std::string>("bone", "");
  if (!shape.paint.bone.empty()) references.bones.insert(shape.paint.bone);

  if (options.Has("use")) {
    shape.content = ReadUse(options);
  } else if (options.Has("group")) {
    shape.content = ReadGroup(options.Require("group"), shape.paint);
  } else {
    Shape::Solid solid = ReadSolid(options);
    for (const std::string_view kind : {"loft", "lathe"}) {
      if (options.Has(kind)) solid.rings = ReadRingPaints(node.Member(kind));
    }
    shape.content = std::move(solid);
  }

  // Its place tells a shape from its neighbours; its index would change whenever a line is added above it.
  const glm::ivec3 place(options.Get("at", Vec3()) * 100.f);
  // The place counts in whole hundredths: (0.25, 0, 1.5) gives 25, 0, 150. Shapes at the same
  // place share a seed unless their "seed" options differ.
  shape.seed = Seed(options.Get("seed", 0))[place.x][place.y][place.z];
  shape.copies = ReadCopies(options, shape.seed);
  options.Finish();
  return shape;
}

Shape::Use ShapeReader::ReadUse(OptionReader& options) {
  const DataNode path = options.Require("use");
  Shape::Use use{Read<const Model*>(path)};
  if (!use.model) path.Fail("must name a model");
  if (const auto colors = options.Take("colors")) {
    for (const std::string_view name : colors->MemberNames()) {
      // The name belongs to the used model, but the tone is read with this model's colours.
      use.colors.emplace_back(name, ReadTone(colors->Member(name)));
    }
  }
  // The caller gets a copy; the entry that stays in the references serves the checks for cycles
  // and colour names.
  return references.uses.emplace_back(std::move(use));
}

Paint ShapeReader::ReadPaint(OptionReader& options, Paint paint) {
  // A colour of its own drops the inherited top, belly, ends and fade, so this must come before
  // those are read. A member that gives only "glow" keeps them all. OneOrMany refuses an empty
  // list, so there is at least one colour to pick from.
  if (const auto color = options.Take("color")) {
    paint.colors.clear();
    for (const DataNode& choice : OneOrMany(*color)) paint.colors.push_back(ReadTone(choice));
    paint.top = paint.belly = paint.ends = paint.fade = std::nullopt;
  }
  if (const auto top = options.Take("top")) paint.top = ReadTone(*top);
  if (const auto belly = options.Take("belly")) paint.belly = ReadTone(*belly);
  if (const auto ends = options.Take("ends")) paint.ends = ReadTone(*ends);
  if (const auto fade = options.Take("fade")) paint.fade = ReadTone(*fade);
  paint.shade = options.Get("shade", paint.shade);
  paint.glow = options.Get("glow", paint.glow);
  paint.grain = options.Get("grain", paint.grain);
  paint.sway = options.Get("sway", paint.sway);
  paint.ripple = options.Get("ripple", paint.ripple);
  paint.castsShadow = options.Get("shadow", paint.castsShadow);
  return paint;
}

std::vector<Shape::RingPaint> ShapeReader::ReadRingPaints(const DataNode& rings) {
  std::vector<Shape::RingPaint> paints;
  // Carried from ring to ring, so a ring without texts repeats the one before. With "brick" on the
  // first of three rings and "@head" on the last, all three are brick and the last also has the
  // bone "head". An empty text takes the colour off again.
  Shape::RingPaint current;
  for (const DataNode& ring : rings.Items()) {
    for (const DataNode& item : ring.Items()) {
      if (!item.IsText()) continue;
      if (item.AsText().starts_with('@')) {
        current.bone = *references.bones.insert(item.AsText().substr(1)).first;
      } else {
        current.color = item.AsText().empty() ? std::nullopt : std::optional(ReadTone(item));
      }
    }
    paints.push_back(current);
  }
  return paints;
}

}  // namespace Corvane
