#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

using FT_Library = struct FT_LibraryRec_*;
using FT_Face = struct FT_FaceRec_*;

namespace trove {

/// The TrueType fonts read so far, by asset name. A font that can't be read is logged once and answers nothing.
class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    [[nodiscard]] FT_Face get(std::string_view name);

private:
    struct Font;
    FT_Library library = nullptr;
    std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts;
};

} // namespace trove
