#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trove {

/// The lines of a text, without their line ends; a carriage return before a line end is dropped too.
[[nodiscard]] std::vector<std::string> splitLines(std::string_view text);

/// The words of a line, split at spaces and tabs.
[[nodiscard]] std::vector<std::string> splitWords(std::string_view line);

/// Reads a whole file; false when it cannot be read.
[[nodiscard]] bool readTextFile(const std::string& path, std::string& text);

/// Writes a whole file, replacing it; false when it cannot be written.
[[nodiscard]] bool writeTextFile(const std::string& path, std::string_view text);

} // namespace trove
