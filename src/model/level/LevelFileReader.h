#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trove {

/// What is wrong with a level file: the line of the file, counted from 1 as an editor shows it, and why.
struct LevelFileFault {
    int line = 0;
    std::string reason;
};

/// The numbers of a level file, read line by line. Empty lines are dropped before anything is counted, so an index
/// is the position among the lines that remain. A number is the decimal integer at the start of its line or token
/// (a sign and leading white space allowed, anything after the digits ignored, 0 when there are no digits); tokens
/// are separated by spaces only. Nothing is read that the file does not hold: a read past the end, or of a line with
/// too few numbers, answers zeros and records the first fault.
class LevelFileReader {
public:
    explicit LevelFileReader(std::string_view text);

    /// The lines that remain once the empty ones are dropped.
    [[nodiscard]] const std::vector<std::string>& getLines() const { return lines; }

    [[nodiscard]] int readNumber(int index, std::string_view what);

    /// The first `count` numbers of a line; more are ignored.
    [[nodiscard]] std::vector<int> readNumbers(int index, int count, std::string_view what);

    /// Records a fault at a line (the last line of the file when the index is past it), unless one is recorded.
    void fail(int index, std::string reason);

    [[nodiscard]] const std::optional<LevelFileFault>& getFault() const { return fault; }

    /// The decimal integer at the start of a text, held within the range of int.
    [[nodiscard]] static int toNumber(std::string_view text);

    /// The pieces of a line between spaces, empty ones dropped.
    [[nodiscard]] static std::vector<std::string_view> splitTokens(std::string_view line);

private:
    [[nodiscard]] bool has(int index, std::string_view what);

    std::vector<std::string> lines;
    std::vector<int> fileLines;
    int lastFileLine = 0;
    std::optional<LevelFileFault> fault;
};

} // namespace trove
