#pragma once

#include <string>
#include <string_view>

namespace trove {

/// Java keeps text as UTF-16, the game as UTF-8. Characters beyond 16 bits become surrogate pairs and back; a byte
/// or unit that belongs to no character becomes U+FFFD.
[[nodiscard]] std::u16string utf8ToUtf16(std::string_view text);
[[nodiscard]] std::string utf16ToUtf8(std::u16string_view text);

} // namespace trove
