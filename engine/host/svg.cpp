/*
 * Has SDL_image draw SVG text held in memory, then copies the result into a packed RGBA bitmap.
 */
#include "engine/host/svg.h"

#include <memory>
#include <stdexcept>

#include <SDL_image.h>

namespace Corvane {

Bitmap RasterizeSvg(std::string_view svg, Vec2Int room) {
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
      SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
  // A null source skips the loading, so one check below covers both failures.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      source ? IMG_LoadSizedSVG_RW(source.get(), room.x, room.y) : nullptr, SDL_FreeSurface);
  if (!surface) throw std::runtime_error(SDL_GetError());

  Bitmap bitmap{{surface->w, surface->h}, std::vector<uint8_t>(surface->w * surface->h * 4)};
  // The surface may pad its rows or order its channels differently, so the pixels are converted,
  // not copied whole.
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * 4);
  return bitmap;
}

}  // namespace Corvane
