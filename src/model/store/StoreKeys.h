#pragma once

#include <string>
#include <string_view>

namespace trove {

/// Builds a store key: the prefix, then each number after a "_", in plain decimal. `storeKey("lLS", 3, 12)` is
/// "lLS_3_12", the stars of level 12 of world 3.
template <typename... Numbers>
[[nodiscard]] std::string storeKey(std::string_view prefix, Numbers... numbers) {
    std::string key(prefix);
    ((key += '_', key += std::to_string(numbers)), ...);
    return key;
}

} // namespace trove
