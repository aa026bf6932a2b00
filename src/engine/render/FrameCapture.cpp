/*
 * Copies the drawn frame out of GL and writes it as a PNG. readDrawnPixels fills a buffer of width
 * times height times four bytes, and savePng turns its rows over into an SDL surface for SDL_image
 * to encode.
 */
#include "engine/render/FrameCapture.h"

#include "engine/render/Gl.h"
#include "platform/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstddef>

namespace trove {

std::vector<std::uint8_t> readDrawnPixels(PixelSize size) {
    std::vector<std::uint8_t> pixels(std::size_t(size.width) * size.height * 4);
    // Rows follow each other without padding, as the buffer's size and savePng's row offsets
    // assume.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

bool savePng(const std::string& path, const std::vector<std::uint8_t>& pixels, PixelSize size) {
    // RGBA32 means red, green, blue, alpha in memory order on any machine, the same bytes that
    // GL_RGBA gives.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface || pixels.size() < std::size_t(size.width) * size.height * 4) {
        logError("Can't save the frame as ", path);
        // SDL_FreeSurface ignores null, so both failures can share this path.
        SDL_FreeSurface(surface);
        return false;
    }
    // GL's rows go up from the bottom, a picture's down from the top.
    for (int y = 0; y < size.height; ++y)
        std::copy_n(pixels.begin() + std::ptrdiff_t(size.height - 1 - y) * size.width * 4, size.width * 4,
                    static_cast<std::uint8_t*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch);
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved)
        logError("Can't save the frame as ", path, ": ", IMG_GetError());
    return saved;
}

} // namespace trove
