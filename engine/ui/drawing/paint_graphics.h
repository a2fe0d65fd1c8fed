/*
 * Paints one image or text through a brush, using rasterised stamps.
 */
#pragma once

namespace Corvane {

class Image;
class Stamps;
class Text;
struct Brush;

void PaintImage(const Image& image, Brush brush, Stamps& stamps);
void PaintText(const Text& text, Brush brush, Stamps& stamps);

}  // namespace Corvane
