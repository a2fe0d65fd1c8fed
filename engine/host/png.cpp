/*
 * Lends a bitmap's pixels to a temporary SDL surface, uncopied, and has SDL_image save that as a
 * PNG.
 */
#include "engine/host/png.h"

#include <stdexcept>

#include <SDL_image.h>

#include "engine/core/bitmap.h"

namespace Corvane {

void WritePng(const Bitmap& image, const std::filesystem::path& file) {
  // Rows are packed at four bytes a pixel, so a width of 100 gives a pitch of 400.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.size.x,
                                         image.size.y, 32, image.size.x * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

}  // namespace Corvane
