/*
 * Opens fonts through FreeType the first time they are asked for and remembers the outcome by
 * name. A failure is stored as a null entry, so later requests neither read the file nor log
 * again. The faces stay the cache's own: callers must not free them or use them after the cache is
 * gone.
 */
#include "engine/text/FontCache.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace trove {

/// FreeType reads the font's bytes where they lie, so they live as long as its face.
struct FontCache::Font {
    std::string bytes;
    FT_Face face = nullptr;

    ~Font() {
        if (face)
            FT_Done_Face(face);
    }
};

FontCache::FontCache() {
    if (FT_Init_FreeType(&library) != 0) {
        logError("Can't start FreeType: no text will show");
        // A null library sends every later request down the failure path in get.
        library = nullptr;
    }
}

FontCache::~FontCache() {
    // The faces go first, because closing the library would free them and leave each Font's
    // destructor a dead face.
    fonts.clear();
    if (library)
        FT_Done_FreeType(library);
}

FT_Face FontCache::get(std::string_view name) {
    const auto found = fonts.find(name);
    if (found != fonts.end())
        return found->second ? found->second->face : nullptr;
    // Kept on the heap, so the bytes stay at one address when the map takes the font over.
    auto font = std::make_unique<Font>();
    if (auto bytes = Files::readAsset(name); bytes && library) {
        font->bytes = std::move(*bytes);
        if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(font->bytes.data()),
                               static_cast<FT_Long>(font->bytes.size()), 0, &font->face) != 0) {
            font->face = nullptr;
            logError("Can't read the font ", name);
        }
    } else {
        logError("There is no font ", name);
    }
    if (!font->face)
        font.reset();
    FT_Face face = font ? font->face : nullptr;
    fonts.emplace(std::string(name), std::move(font));
    return face;
}

} // namespace trove
