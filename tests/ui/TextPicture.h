#pragma once

#include "support/Sandbox.h"

#include <cstdint>
#include <string>
#include <vector>

namespace trove {

/// Writes a picture asset drawn as text, top row first: '#' is the colour, anything else transparent. Each
/// character is `pixels` square, so that a picture of 2 pixels a character is one design unit a character.
void putTextPicture(const Sandbox& sandbox, const std::string& name, const std::vector<std::string>& rows,
                    std::uint32_t rgba = 0xffffffff, int pixels = 2);

} // namespace trove
