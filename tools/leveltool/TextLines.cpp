/*
 * Splits text into lines and words, and reads and writes whole files. Files are opened in binary
 * mode, so line ends pass through unchanged and it is the line splitter that drops carriage
 * returns.
 */
#include "TextLines.h"

#include <fstream>
#include <sstream>

namespace trove {

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        // An empty line counts only if a line end closes it: "a\n\nb\n" gives "a", an empty line
        // and "b", with nothing after the last line end.
        if (end < text.size() || !line.empty()) {
            lines.emplace_back(line);
        }
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    size_t start = 0;
    while (start < line.size()) {
        // Skipping the whole run of blanks means that no word is ever empty, and a blank line
        // gives no words.
        const size_t begin = line.find_first_not_of(" \t", start);
        if (begin == std::string_view::npos) {
            break;
        }
        size_t end = line.find_first_of(" \t", begin);
        if (end == std::string_view::npos) {
            end = line.size();
        }
        words.emplace_back(line.substr(begin, end - begin));
        start = end;
    }
    return words;
}

bool readTextFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad();
}

bool writeTextFile(const std::string& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

} // namespace trove
