#pragma once

#include "engine/base/Ref.h"
#include "platform/desktop/Window.h"

#include <cstdint>
#include <string>
#include <vector>

namespace trove {

/// A picture in GL memory, with premultiplied alpha and linear filtering. One read from a file remembers the file,
/// any other keeps its pixels, so that all of them can be made anew when the GL context is lost.
class Texture : public RefCounted {
public:
    /// Nothing, and one log line naming the file, when the picture can't be read.
    [[nodiscard]] static Ptr<Texture> fromFile(const std::string& path);
    /// Straight (not premultiplied) RGBA pixels, top row first.
    [[nodiscard]] static Ptr<Texture> fromPixels(PixelSize size, std::vector<std::uint8_t> rgba);

    ~Texture() override;

    [[nodiscard]] unsigned getId() const { return id; }
    [[nodiscard]] PixelSize getPixelSize() const { return size; }
    [[nodiscard]] const std::string& getPath() const { return path; }

    /// Makes every live texture anew in the current GL context.
    static void reloadAll();

private:
    Texture(PixelSize size, std::vector<std::uint8_t> premultiplied, std::string path);
    void upload(const std::uint8_t* premultiplied);

    unsigned id = 0;
    PixelSize size;
    std::string path;
    std::vector<std::uint8_t> pixels;
};

} // namespace trove
