/*
 * Declares the reader that turns a list of nodes into shapes, passing paint from groups to
 * members.
 */
#pragma once

#include "engine/render/models/shape.h"

namespace Corvane {

class OptionReader;

/// Reads the shapes of one model, and notes what they name.
class ShapeReader {
 public:
  ShapeReader(const ToneList& ownColors, ShapeReferences& references)
      : ownColors(ownColors), references(references) {}

  Shape::Group ReadGroup(const DataNode& list, const Paint& inherited);
  Tone ReadTone(const DataNode& node);

 private:
  Shape ReadShape(const DataNode& node, const Paint& inherited);
  Shape::Use ReadUse(OptionReader& options);
  Paint ReadPaint(OptionReader& options, Paint paint);
  std::vector<Shape::RingPaint> ReadRingPaints(const DataNode& rings);

  // Both references must outlive the reader. The list may grow between calls, and later tones can
  // then name the new colours.
  const ToneList& ownColors;
  ShapeReferences& references;
};

}  // namespace Corvane
