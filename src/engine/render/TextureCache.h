#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

#include <map>
#include <string>
#include <string_view>

namespace trove {

/// The picture files read so far, by the name they were asked for, and the frames of the sprite sheets. A picture
/// file draws at 2 pixels per design unit. What can't be read is logged once, by name, and answers nothing.
class TextureCache {
public:
    static constexpr float kPictureDensity = 2;

    [[nodiscard]] Texture* getTexture(std::string_view name);
    /// The whole picture file as a frame.
    [[nodiscard]] SpriteFrame* getPicture(std::string_view name);
    /// A texture made by the program, under a name of its own; nothing is read.
    void addTexture(const std::string& name, Ptr<Texture> texture);
    /// What is there under the name, reading nothing.
    [[nodiscard]] Texture* findTexture(std::string_view name) const;
    /// Forgets a picture, so that the next use reads it again.
    void removeTexture(std::string_view name);

    /// Reads a sheet: a property list with "texture", "density" and "frames" beside its picture. False when the
    /// sheet or its picture can't be read; frames of another sheet by the same name are replaced.
    [[nodiscard]] bool addSheet(std::string_view plistName);
    [[nodiscard]] SpriteFrame* getFrame(std::string_view name) const;
    [[nodiscard]] bool hasFrame(std::string_view name) const { return getFrame(name) != nullptr; }

    /// A sheet's frame, else a picture file by that name, else nothing (and one log line).
    [[nodiscard]] SpriteFrame* getFrameOrPicture(std::string_view name);

    void clear();

private:
    std::map<std::string, Ptr<Texture>, std::less<>> textures;
    std::map<std::string, Ptr<SpriteFrame>, std::less<>> pictures;
    std::map<std::string, Ptr<SpriteFrame>, std::less<>> frames;
};

} // namespace trove
