/*
 * Checks the shipped pictures as files, without starting an engine. loadSheets reads each sheet's
 * property list and takes the texture's size from the PNG header, so no image is decoded. One test
 * uses the result to check the room around the frames, the other to compare a list of expected
 * pictures with the sheets and the loose files.
 */
#include "platform/Files.h"
#include "platform/PropertyList.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace trove {
namespace {

struct Frame {
    std::string name;
    int x, y, width, height;
};

struct Sheet {
    std::string plist;
    int width = 0, height = 0;
    std::vector<Frame> frames;
};

const std::string kPictures = Files::getShippedAssetFolder() + "gfx/";

/// The pixel size written in a PNG's header, or (0, 0).
std::pair<int, int> pngSize(const std::string& path) {
    // A file that can't be read becomes an empty string and ends as (0, 0) through the length
    // check. The 24 bytes are just enough for the width at 16 and the height at 20.
    const std::string bytes = Files::read(path).value_or("");
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) {
        return {0, 0};
    }
    auto word = [&](size_t at) {
        int value = 0;
        for (size_t i = at; i < at + 4; ++i) {
            // The highest byte comes first: 0, 0, 4, 0 gives 1024. Without the cast a byte above
            // 127 could turn negative and spoil the sum.
            value = value << 8 | static_cast<unsigned char>(bytes[i]);
        }
        return value;
    };
    return {word(16), word(20)};
}

std::vector<Sheet> loadSheets() {
    std::vector<Sheet> sheets;
    for (const auto& entry : std::filesystem::directory_iterator(kPictures + "sheets")) {
        if (entry.path().extension() != ".plist") {
            continue;
        }
        Sheet sheet{.plist = entry.path().filename().string()};
        const auto values = parsePropertyList(Files::read(entry.path().string()).value_or(""));
        EXPECT_TRUE(values) << sheet.plist;
        // A list that doesn't parse has already failed the test above; skipping it lets the other
        // sheets be checked.
        if (!values) {
            continue;
        }
        EXPECT_EQ(values->at("density").asInt(), 2) << sheet.plist;
        std::tie(sheet.width, sheet.height) = pngSize(kPictures + "sheets/" + values->at("texture").asString());
        for (const auto& [name, frame] : values->at("frames").asMap()) {
            const ValueMap& box = frame.asMap();
            sheet.frames.push_back(
                {name, box.at("x").asInt(), box.at("y").asInt(), box.at("width").asInt(), box.at("height").asInt()});
        }
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}

TEST(Sheets, KeepEveryFrameInsideItsTextureWithRoomToFilter) {
    constexpr int kPadding = 2;
    const auto sheets = loadSheets();
    // With no sheets the loops below would pass without checking anything.
    ASSERT_FALSE(sheets.empty());
    for (const Sheet& sheet : sheets) {
        ASSERT_GT(sheet.width, 0) << sheet.plist;
        for (size_t i = 0; i < sheet.frames.size(); ++i) {
            const Frame& a = sheet.frames[i];
            EXPECT_TRUE(a.x >= kPadding && a.y >= kPadding && a.x + a.width + kPadding <= sheet.width &&
                        a.y + a.height + kPadding <= sheet.height)
                << sheet.plist << ": " << a.name;
            // Both frames are widened by the padding, so neighbours need 4 pixels between them but
            // only 2 to the texture's edge. A frame at x 2, 10 wide, ends at 12, and the next may
            // start at 16.
            for (size_t j = i + 1; j < sheet.frames.size(); ++j) {
                const Frame& b = sheet.frames[j];
                const bool apart =
                    a.x + a.width + kPadding <= b.x - kPadding || b.x + b.width + kPadding <= a.x - kPadding ||
                    a.y + a.height + kPadding <= b.y - kPadding || b.y + b.height + kPadding <= a.y - kPadding;
                EXPECT_TRUE(apart) << sheet.plist << ": " << a.name << " and " << b.name;
            }
        }
    }
}

TEST(Pictures, EveryListedPictureIsShippedAtTwoPixelsAUnit) {
    std::map<std::string, std::pair<std::string, Frame>> frames;
    for (const Sheet& sheet : loadSheets()) {
        for (const Frame& frame : sheet.frames) {
            frames.emplace("sheet_" + frame.name, std::pair{sheet.plist, frame});
        }
    }
    std::ifstream list(TROVE_PICTURE_LIST);
    ASSERT_TRUE(list);
    int count = 0;
    for (std::string line; std::getline(list, line);) {
        std::istringstream fields(line);
        std::string sheet, name, size;
        // Blank lines and short notes fail to give three words; longer notes are caught by their
        // #.
        if (!(fields >> sheet >> name >> size) || sheet.starts_with('#')) {
            continue;
        }
        ++count;
        // stoi stops at the x, so "32x48" reads as 32, then 48 from after the x, and must be 64 by
        // 96 pixels.
        const int width = 2 * std::stoi(size);
        const int height = 2 * std::stoi(size.substr(size.find('x') + 1));
        if (sheet == "file" || sheet == "root") {
            const std::string path = (sheet == "file" ? kPictures : Files::getShippedAssetFolder()) + name;
            EXPECT_EQ(pngSize(path), std::pair(width, height)) << name;
            continue;
        }
        const auto found = frames.find("sheet_" + name);
        ASSERT_NE(found, frames.end()) << name;
        EXPECT_EQ(found->second.first, "sheet_" + sheet + ".plist") << name;
        EXPECT_EQ(std::pair(found->second.second.width, found->second.second.height), std::pair(width, height)) << name;
    }
    // Guards against a list that is cut short or whose lines are skipped as unreadable.
    EXPECT_GT(count, 300);
}

} // namespace
} // namespace trove
