/*
 * Cuts a text into its non-empty lines and reads whole numbers from them by position. Each read
 * first checks that its line exists; if not, it records a fault and returns zeros, so a caller can
 * make several reads and check for a fault afterwards. Positions count only non-empty lines, while
 * faults name the line as counted in the file.
 */
#include "model/level/LevelFileReader.h"

#include "platform/Log.h"

#include <cctype>
#include <cstdint>
#include <limits>

namespace trove {

LevelFileReader::LevelFileReader(std::string_view text) {
    int fileLine = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        ++fileLine;
        if (end > start) {
            lines.emplace_back(text.substr(start, end - start));
            fileLines.push_back(fileLine);
        }
        start = end + 1;
    }
    lastFileLine = fileLines.empty() ? 1 : fileLines.back();
}

bool LevelFileReader::has(int index, std::string_view what) {
    if (index >= 0 && index < static_cast<int>(lines.size()))
        return true;
    fail(index, concat("the file ends before ", what));
    return false;
}

int LevelFileReader::readNumber(int index, std::string_view what) {
    return has(index, what) ? toNumber(lines[static_cast<std::size_t>(index)]) : 0;
}

std::vector<int> LevelFileReader::readNumbers(int index, int count, std::string_view what) {
    // The result has `count` entries even after a fault, all zero then. A count of 0 only demands
    // that the line exists, and surplus numbers are ignored.
    std::vector<int> numbers(static_cast<std::size_t>(count > 0 ? count : 0), 0);
    if (!has(index, what))
        return numbers;
    const std::vector<std::string_view> tokens = splitTokens(lines[static_cast<std::size_t>(index)]);
    if (tokens.size() < numbers.size()) {
        fail(index, concat(what, " needs ", count, " numbers but has ", tokens.size()));
        return numbers;
    }
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = toNumber(tokens[i]);
    return numbers;
}

void LevelFileReader::fail(int index, std::string reason) {
    // The first fault is kept, since later ones may merely follow from it.
    if (fault)
        return;
    // A position past the end is reported at the last non-empty line.
    const bool inside = index >= 0 && index < static_cast<int>(fileLines.size());
    fault = LevelFileFault{inside ? fileLines[static_cast<std::size_t>(index)] : lastFileLine, std::move(reason)};
}

// Reads the leading number and ignores the rest: `12abc` gives 12, a word gives 0.
int LevelFileReader::toNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    constexpr std::int64_t limit = std::numeric_limits<int>::max();
    std::int64_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        // Once past the limit further digits are skipped, so the 64-bit value cannot overflow
        // however long the number is.
        if (value <= limit)
            value = value * 10 + (text[i] - '0');
    }
    if (value > limit)
        value = negative ? limit + 1 : limit;
    return static_cast<int>(negative ? -value : value);
}

std::vector<std::string_view> LevelFileReader::splitTokens(std::string_view line) {
    std::vector<std::string_view> tokens;
    std::size_t start = 0;
    while (start < line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string_view::npos)
            end = line.size();
        // Several spaces in a row make no empty tokens. The tokens point into `line` and must not
        // outlive its text.
        if (end > start)
            tokens.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return tokens;
}

} // namespace trove
