#pragma once

#include "ui/views/ViewLayer.h"

#include <string>
#include <string_view>

namespace trove {

class GameController;
class Program;
class Sprite;

/// A living backdrop that lies under the screens, one layer of the background director: the base of the six
/// location backgrounds and of the wandering grid. Its in- and out-animations only wait 0.2 s and change nothing
/// visible. `setup` keeps the controller and builds the backdrop through `initBackground`.
class ViewBackground : public ViewLayer {
public:
    [[nodiscard]] virtual bool init() { return true; }
    virtual void setup(GameController* gameController);
    /// Builds the backdrop; the base has none.
    virtual void initBackground() {}

    void onInitAnimationIn() override;
    void onInitAnimationOut() override;

    /// The program cached under the name, or one built from the two sources and cached under it; null when it
    /// can't be built.
    [[nodiscard]] static Program* getOrCreateShader(const std::string& name, const std::string& vertexSource,
                                                    const std::string& fragmentSource);

protected:
    GameController* controller = nullptr;
};

/// What the six location backgrounds share: their sheet, pictures laid against the top or the bottom of the
/// visible area, and sets of clouds. (x0, y0, w, h) is the visible area; a picture's own size is W x H.
class ViewBackgroundLocation : public ViewBackground {
public:
    void setup(GameController* gameController) override;

protected:
    explicit ViewBackgroundLocation(int location) : location(location) {}

    /// A frame of the location's folder, as "cloud_1.png".
    [[nodiscard]] std::string frame(std::string_view name) const;
    /// The picture at a place and scale, added at z-order 0.
    Sprite* addPicture(std::string_view name, Vec2 position, Vec2 scale = {1, 1});
    /// The picture scaled by its shares of the visible size over its own, centred across, its top edge at the top
    /// of the visible area (or its bottom edge at the bottom).
    Sprite* addTopAligned(std::string_view name, Vec2 scale);
    Sprite* addBottomAligned(std::string_view name, Vec2 scale);
    /// A share of the visible width or height over the picture's own: the factor that makes it that large.
    [[nodiscard]] Vec2 fit(std::string_view name, float widthShare, float heightShare) const;
    /// Drifting clouds of one picture over the band of the sky from `bottom` to `bottom + height` (shares of h).
    void addClouds(std::string_view name, int count, float bottom, float height, float minDuration, float maxDuration);

    const int location;
    float x0 = 0;
    float y0 = 0;
    float w = 480;
    float h = 854;
};

} // namespace trove
