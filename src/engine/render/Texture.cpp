/*
 * Loads pictures into GL textures with premultiplied alpha and can load them again into a new
 * context. Pixels come from a file or from the caller, are premultiplied once and then uploaded by
 * the constructor. Every live texture is listed in one shared set, which reloadAll walks to upload
 * them all again.
 */
#include "engine/render/Texture.h"

#include "engine/render/Gl.h"
#include "platform/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <unordered_set>

namespace trove {
namespace {

// Plain pointers, which keep no texture alive: the constructor adds each one and the destructor
// takes it out.
std::unordered_set<Texture*>& liveTextures() {
    static std::unordered_set<Texture*> textures;
    return textures;
}

void premultiply(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned alpha = rgba[i + 3];
        // Adding 127 rounds to the nearest value: red 200 at alpha 128 gives 25727 / 255, which is
        // 100. At alpha 255 the colour is unchanged.
        for (std::size_t c = 0; c < 3; ++c)
            rgba[i + c] = static_cast<std::uint8_t>((rgba[i + c] * alpha + 127) / 255);
    }
}

/// The file's pixels as straight RGBA, or nothing.
std::vector<std::uint8_t> readPicture(const std::string& path, PixelSize& size) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        logError("Can't read the picture ", path, ": ", IMG_GetError());
        return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion made a surface of its own, so the loaded one can go whether or not it
    // succeeded.
    SDL_FreeSurface(loaded);
    if (!rgba) {
        logError("Can't convert the picture ", path, ": ", SDL_GetError());
        return {};
    }
    size = {rgba->w, rgba->h};
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    const auto* rows = static_cast<const std::uint8_t*>(rgba->pixels);
    // Copied row by row, because a surface's pitch may be wider than its pixels while the result
    // has no padding.
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(rows + static_cast<std::ptrdiff_t>(y) * rgba->pitch, rgba->w * 4,
                    pixels.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    SDL_FreeSurface(rgba);
    return pixels;
}

} // namespace

Ptr<Texture> Texture::fromFile(const std::string& path) {
    PixelSize size;
    std::vector<std::uint8_t> pixels = readPicture(path, size);
    if (pixels.empty())
        return nullptr;
    premultiply(pixels);
    Ptr<Texture> texture(new Texture(size, std::move(pixels), path));
    texture->release();
    return texture;
}

Ptr<Texture> Texture::fromPixels(PixelSize size, std::vector<std::uint8_t> rgba) {
    premultiply(rgba);
    Ptr<Texture> texture(new Texture(size, std::move(rgba), ""));
    texture->release();
    return texture;
}

Texture::Texture(PixelSize size, std::vector<std::uint8_t> premultiplied, std::string path)
    : size(size), path(std::move(path)), pixels(std::move(premultiplied)) {
    upload(pixels.data());
    // A file can be read again; other pictures keep their pixels for a new context. Swapped out, not cleared: a
    // cleared vector would keep its memory, a whole copy of the picture.
    if (!this->path.empty())
        std::vector<std::uint8_t>().swap(pixels);
    liveTextures().insert(this);
}

Texture::~Texture() {
    liveTextures().erase(this);
    glDeleteTextures(1, &id);
}

void Texture::upload(const std::uint8_t* premultiplied) {
    // Takes a fresh name on each call: after a context loss the old one no longer names this
    // texture.
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Only level 0 is uploaded, and GL's default filter expects mipmaps, without which the texture
    // would not be complete. OpenGL ES 2.0 also needs clamping for sizes that are not powers of
    // two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, premultiplied);
    checkGl("texture upload");
}

void Texture::reloadAll() {
    for (Texture* texture : liveTextures()) {
        // These pixels were premultiplied when the texture was made; doing it again would darken
        // them.
        if (texture->path.empty()) {
            texture->upload(texture->pixels.data());
            continue;
        }
        PixelSize size;
        std::vector<std::uint8_t> pixels = readPicture(texture->path, size);
        // A file that can't be read, or whose size has changed, becomes transparent at the old
        // size, so that frame rectangles measured in the texture's pixels still fit.
        if (pixels.empty() || !(size == texture->size)) {
            pixels.assign(static_cast<std::size_t>(texture->size.width) * texture->size.height * 4, 0);
        }
        premultiply(pixels);
        texture->upload(pixels.data());
    }
}

} // namespace trove
