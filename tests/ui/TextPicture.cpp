#include "TextPicture.h"

#include <algorithm>

namespace trove {
namespace {

// A 32-bit bitmap with a version 4 header, whose masks carry the alpha: few bytes to write, and the picture loader
// reads it whatever the file is called.
void put16(std::string& bytes, std::uint32_t value) {
    bytes += static_cast<char>(value & 0xff);
    bytes += static_cast<char>((value >> 8) & 0xff);
}
void put32(std::string& bytes, std::uint32_t value) {
    put16(bytes, value & 0xffff);
    put16(bytes, value >> 16);
}

} // namespace

void putTextPicture(const Sandbox& sandbox, const std::string& name, const std::vector<std::string>& rows,
                    std::uint32_t rgba, int pixels) {
    std::size_t columns = 0;
    for (const std::string& row : rows)
        columns = std::max(columns, row.size());
    const auto width = static_cast<std::uint32_t>(columns) * pixels;
    const auto height = static_cast<std::uint32_t>(rows.size()) * pixels;
    constexpr std::uint32_t kHeaders = 14 + 108;

    std::string bytes = "BM";
    put32(bytes, kHeaders + width * height * 4);
    put32(bytes, 0);
    put32(bytes, kHeaders);
    put32(bytes, 108);
    put32(bytes, width);
    put32(bytes, height);
    put16(bytes, 1);
    put16(bytes, 32);
    put32(bytes, 3); // bit fields
    put32(bytes, width * height * 4);
    put32(bytes, 2835);
    put32(bytes, 2835);
    put32(bytes, 0);
    put32(bytes, 0);
    for (const std::uint32_t mask : {0x00ff0000u, 0x0000ff00u, 0x000000ffu, 0xff000000u})
        put32(bytes, mask);
    put32(bytes, 0x73524742); // the sRGB colour space
    bytes.append(48, '\0');

    // In the file's order: bottom row first, each pixel as blue, green, red, alpha.
    for (std::uint32_t y = height; y-- > 0;)
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::string& row = rows[y / pixels];
            const bool ink = x / pixels < row.size() && row[x / pixels] == '#';
            const std::uint32_t color = ink ? rgba : 0;
            for (const int shift : {8, 16, 24, 0})
                bytes += static_cast<char>((color >> shift) & 0xff);
        }
    sandbox.putAsset(name, bytes);
}

} // namespace trove
