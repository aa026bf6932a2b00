/*
 * Looks pictures up by name and reads them on first use, keeping the results in three maps:
 * textures, whole-picture frames, and frames cut from sheets. Whole-picture frames and sheets both
 * get their texture through getTexture, so a file shared by the two is read once. The pointers
 * handed out are borrowed from the maps.
 */
#include "engine/render/TextureCache.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/PropertyList.h"

namespace trove {

Texture* TextureCache::getTexture(std::string_view name) {
    const auto found = textures.find(name);
    if (found != textures.end())
        return found->second.get();
    Ptr<Texture> texture;
    if (const auto path = Files::findAsset(name))
        texture = Texture::fromFile(*path);
    else
        logError("There is no picture ", name);
    // A failure is kept too, so that it is logged once.
    textures.emplace(std::string(name), texture);
    return texture.get();
}

SpriteFrame* TextureCache::getPicture(std::string_view name) {
    const auto found = pictures.find(name);
    if (found != pictures.end())
        return found->second.get();
    Texture* texture = getTexture(name);
    // A failure isn't stored in `pictures`; the empty entry in `textures` answers the next call
    // without another read.
    if (!texture)
        return nullptr;
    const PixelSize size = texture->getPixelSize();
    Ptr<SpriteFrame> frame(
        create<SpriteFrame>(texture, Rect{{0, 0}, {float(size.width), float(size.height)}}, kPictureDensity));
    pictures.emplace(std::string(name), frame);
    return frame.get();
}

void TextureCache::addTexture(const std::string& name, Ptr<Texture> texture) {
    // emplace leaves an existing entry as it is, so the old texture must go first, and with it the
    // whole-picture frame made from it.
    removeTexture(name);
    textures.emplace(name, std::move(texture));
}

Texture* TextureCache::findTexture(std::string_view name) const {
    const auto found = textures.find(name);
    return found == textures.end() ? nullptr : found->second.get();
}

void TextureCache::removeTexture(std::string_view name) {
    if (const auto found = textures.find(name); found != textures.end())
        textures.erase(found);
    if (const auto found = pictures.find(name); found != pictures.end())
        pictures.erase(found);
}

bool TextureCache::addSheet(std::string_view plistName) {
    const auto text = Files::readAsset(plistName);
    const auto sheet = text ? parsePropertyList(*text) : std::nullopt;
    if (!sheet) {
        logError("Can't read the sprite sheet ", plistName);
        return false;
    }
    const std::string& textureName = lookUp(*sheet, "texture").asString();
    // The texture name is relative to the sheet: "ui/menu.plist" gives the folder "ui/". Without a
    // slash, npos + 1 wraps to 0 and the folder is empty.
    const std::string_view folder = plistName.substr(0, plistName.find_last_of('/') + 1);
    Texture* texture = textureName.empty() ? nullptr : getTexture(std::string(folder) + textureName);
    if (!texture) {
        logError("The sprite sheet ", plistName, " has no picture");
        return false;
    }
    const float density = lookUp(*sheet, "density").asFloat(1);
    for (const auto& [name, entry] : lookUp(*sheet, "frames").asMap()) {
        const ValueMap& box = entry.asMap();
        const Rect pixels{{lookUp(box, "x").asFloat(), lookUp(box, "y").asFloat()},
                          {lookUp(box, "width").asFloat(), lookUp(box, "height").asFloat()}};
        // Assigned rather than emplaced, so that the sheet added last wins a shared frame name.
        frames[name] = create<SpriteFrame>(texture, pixels, density);
    }
    return true;
}

SpriteFrame* TextureCache::getFrame(std::string_view name) const {
    const auto found = frames.find(name);
    return found == frames.end() ? nullptr : found->second.get();
}

SpriteFrame* TextureCache::getFrameOrPicture(std::string_view name) {
    // Sheet frames come first, so one hides a picture file of the same name and that file isn't
    // read.
    if (SpriteFrame* frame = getFrame(name))
        return frame;
    return getPicture(name);
}

void TextureCache::clear() {
    frames.clear();
    pictures.clear();
    textures.clear();
}

} // namespace trove
