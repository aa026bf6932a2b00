#pragma once

#include "platform/desktop/Window.h"

#include <cstdint>
#include <string>
#include <vector>

namespace trove {

/// The pixels of what GL has drawn so far into the current buffer, bottom row first, four bytes a pixel: red,
/// green, blue, alpha.
[[nodiscard]] std::vector<std::uint8_t> readDrawnPixels(PixelSize size);

/// Writes pixels in that order as a PNG. False, and logged, when the file can't be written.
[[nodiscard]] bool savePng(const std::string& path, const std::vector<std::uint8_t>& pixels, PixelSize size);

} // namespace trove
