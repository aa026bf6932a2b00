#include "LevelDesign.h"

#include "TextLines.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <sstream>

namespace trove {

void LevelDesign::resize(int columns, int rows) {
    width = columns;
    height = rows;
    tiles.assign(static_cast<size_t>(columns * rows), 0);
    fields.assign(static_cast<size_t>(columns * rows), 0);
}

int LevelDesign::cellCount() const {
    return static_cast<int>(std::count_if(tiles.begin(), tiles.end(), [](int t) { return t != 0; }));
}

int LevelDesign::starCount() const {
    return static_cast<int>(std::count(fields.begin(), fields.end(), 9));
}

int LevelDesign::kindCount() const {
    std::set<int> kinds;
    for (int kind : fields) {
        if (kind >= 1 && kind <= 6) {
            kinds.insert(kind);
        }
    }
    return static_cast<int>(kinds.size());
}

std::string LevelDesign::text() const {
    std::ostringstream out;
    const auto grid = [&](const std::vector<int>& cells) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                out << (x == 0 ? "" : " ") << cells[static_cast<size_t>(y * width + x)];
            }
            out << '\n';
        }
    };
    out << title << '\n'
        << boardType << '\n'
        << "0\n"
        << "0\n"
        << width << '\n'
        << height << '\n';
    grid(tiles);
    out << "fields\n";
    grid(fields);
    out << regions.size() << '\n';
    for (const DesignRegion& region : regions) {
        out << region.gravity << '\n' << region.x0 << ' ' << region.x1 << ' ' << region.y0 << ' ' << region.y1 << '\n';
    }
    if (refill) {
        out << "2\n2\n3\n" << movesLimit << '\n';
    } else if (rescue) {
        out << "2\n0\n2\n";
    } else {
        out << "1\n0\n";
    }
    out << (refill ? 1 : 0) << '\n'
        << (randomize ? 1 : 0) << '\n'
        << "0\n"
        << "0 0 0\n";
    if (!solution.empty()) {
        out << "\nsolution";
        for (const auto& [x, y] : solution) {
            out << ' ' << x << ',' << y;
        }
        out << '\n';
    }
    return out.str();
}

bool readSolution(const std::string& text, std::vector<std::pair<int, int>>& taps) {
    taps.clear();
    for (const std::string& line : splitLines(text)) {
        std::vector<std::string> words = splitWords(line);
        if (words.empty() || words.front() != "solution") {
            continue;
        }
        for (size_t i = 1; i < words.size(); ++i) {
            const std::string& word = words[i];
            const size_t comma = word.find(',');
            int x = 0;
            int y = 0;
            if (comma == std::string::npos || std::from_chars(word.data(), word.data() + comma, x).ec != std::errc() ||
                std::from_chars(word.data() + comma + 1, word.data() + word.size(), y).ec != std::errc()) {
                return false;
            }
            taps.emplace_back(x, y);
        }
        return !taps.empty();
    }
    return false;
}

} // namespace trove
