/*
 * Turns the text of the level plan into a list of worlds. A "world" line starts a new entry, and
 * each later line fills in the latest one, so a setting before the first world is refused. Parsing
 * stops at the first bad line, leaving in the list whatever was read up to then.
 */
#include "WorldPlan.h"

#include "TextLines.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace trove {

namespace {

// The whole word must be a number: "12a" and an empty word fail, and so does "+5", as from_chars
// takes no plus sign.
bool toInt(const std::string& word, int& value) {
    const auto [end, problem] = std::from_chars(word.data(), word.data() + word.size(), value);
    return problem == std::errc() && end == word.data() + word.size();
}

// "level_01-10" stands for level_01.txt to level_10.txt; a plain name gets its ".txt".
bool expandFiles(const std::string& word, std::vector<std::string>& files) {
    const size_t dash = word.rfind('-');
    const size_t cut = word.rfind('_');
    // A dash before the last underscore belongs to the name, so "ice-cave_3" is a plain file.
    if (dash == std::string::npos || cut == std::string::npos || dash < cut) {
        files.push_back(word + ".txt");
        return true;
    }
    int first = 0;
    int last = 0;
    // For "level_01-10" the underscore is at 5 and the dash at 8, which gives "01" and "10". A
    // range that runs backwards is refused.
    if (!toInt(word.substr(cut + 1, dash - cut - 1), first) || !toInt(word.substr(dash + 1), last) || last < first) {
        return false;
    }
    for (int number = first; number <= last; ++number) {
        char name[16];
        // Pads to at least two digits: 9 becomes "09", and 100 stays "100".
        std::snprintf(name, sizeof name, "%02d", number);
        files.push_back(word.substr(0, cut + 1) + name + ".txt");
    }
    return true;
}

bool readLine(const std::vector<std::string>& words, WorldPlan& world) {
    const std::string& key = words.front();
    std::vector<int> numbers;
    // The keys "files", "ease" and "new" take words that need not be whole numbers, so they are
    // handled before the loop that demands integers.
    if (key == "files") {
        for (size_t i = 1; i < words.size(); ++i) {
            if (!expandFiles(words[i], world.files)) {
                return false;
            }
        }
        return true;
    }
    if (key == "ease" && words.size() == 2) {
        char* end = nullptr;
        world.ease = std::strtod(words[1].c_str(), &end);
        // The number must reach the end of the word, so "45%" is refused.
        return *end == '\0' && world.ease > 0;
    }
    if (key == "new" && words.size() >= 3) {
        PlanIdea idea;
        idea.name = words[2];
        if (!toInt(words[1], idea.level) ||
            (idea.name == "type" && (words.size() != 4 || !toInt(words[3], idea.boardType)))) {
            return false;
        }
        world.ideas.push_back(idea);
        return true;
    }
    for (size_t i = 1; i < words.size(); ++i) {
        int value = 0;
        if (!toInt(words[i], value)) {
            return false;
        }
        numbers.push_back(value);
    }
    if (key == "kinds" && numbers.size() == 2) {
        world.kindsFirst = numbers[0];
        world.kindsLast = numbers[1];
        return world.kindsFirst >= 2 && world.kindsLast <= 6;
    }
    if (key == "types" && !numbers.empty()) {
        // A second "types" line replaces the first, while "files", "refill" and "easy" lines add
        // to what is there.
        world.boardTypes = numbers;
        return true;
    }
    if (key == "refill" || key == "easy") {
        std::vector<int>& list = key == "refill" ? world.refills : world.easy;
        list.insert(list.end(), numbers.begin(), numbers.end());
        return true;
    }
    return false;
}

} // namespace

bool parseWorldPlans(std::string_view text, std::vector<WorldPlan>& worlds, std::string& error) {
    worlds.clear();
    for (const std::string& line : splitLines(text)) {
        const std::vector<std::string> words = splitWords(line);
        if (words.empty() || words.front().starts_with('#')) {
            continue;
        }
        if (words.front() == "world" && words.size() == 3) {
            WorldPlan world;
            world.location = words[2];
            if (!toInt(words[1], world.id)) {
                error = "a world needs a number: " + line;
                return false;
            }
            worlds.push_back(world);
        } else if (worlds.empty() || !readLine(words, worlds.back())) {
            error = "not understood: " + line;
            return false;
        }
    }
    return true;
}

} // namespace trove
