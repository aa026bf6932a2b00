/*
 * Provides the shared base for backgrounds and the helpers that place a location's pictures by
 * shares of the visible area. The location's setup measures the screen and loads its sheet, then
 * the base setup stores the controller and calls initBackground. The helpers rely on those
 * measurements, so they are for use from initBackground onwards.
 */
#include "screens/extras/backgrounds/ViewBackground.h"

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "screens/VisibleArea.h"
#include "screens/extras/backgrounds/Cloud.h"

namespace trove {

void ViewBackground::setup(GameController* gameController) {
    controller = gameController;
    initBackground();
}

void ViewBackground::onInitAnimationIn() {
    // Nothing moves; the background just holds its place in the transition for 0.2 seconds.
    addActionIn(targeted(this, delay(0.2f)));
}

void ViewBackground::onInitAnimationOut() {
    addActionOut(targeted(this, delay(0.2f)));
}

// The name alone identifies a program: if it is already cached, the sources passed in are ignored.
// Returns null when the program can't be added.
Program* ViewBackground::getOrCreateShader(const std::string& name, const std::string& vertexSource,
                                           const std::string& fragmentSource) {
    ProgramCache& programs = Engine::get().getPrograms();
    if (Program* cached = programs.get(name))
        return cached;
    return programs.add(name, vertexSource, fragmentSource) ? programs.get(name) : nullptr;
}

void ViewBackgroundLocation::setup(GameController* gameController) {
    const VisibleArea area = VisibleArea::get();
    x0 = area.origin.x;
    y0 = area.origin.y;
    w = area.size.width;
    h = area.size.height;
    TextureCache& textures = Engine::get().getTextures();
    // The first cloud's frame stands for the whole sheet, so a sheet already loaded is not added
    // again.
    if (!textures.hasFrame(frame("cloud_1.png")))
        (void)textures.addSheet("sheets/sheet_location_" + std::to_string(location) + ".plist");
    ViewBackground::setup(gameController);
}

std::string ViewBackgroundLocation::frame(std::string_view name) const {
    return "location_" + std::to_string(location) + "/" + std::string(name);
}

Sprite* ViewBackgroundLocation::addPicture(std::string_view name, Vec2 position, Vec2 scale) {
    auto* picture = create<Sprite>(frame(name));
    picture->setScale(scale.x, scale.y);
    picture->setPosition(position);
    addChild(picture, 0);
    return picture;
}

// Gives the scale that makes a picture cover the given shares of the screen. With a screen 1000
// wide, a picture 500 wide and a share of 1, the horizontal scale is 2. A missing frame counts as
// 1 by 1, which avoids a null access.
Vec2 ViewBackgroundLocation::fit(std::string_view name, float widthShare, float heightShare) const {
    const SpriteFrame* picture = Engine::get().getTextures().getFrame(frame(name));
    const Size size = picture ? picture->getContentSize() : Size{1, 1};
    return {widthShare * w / size.width, heightShare * h / size.height};
}

Sprite* ViewBackgroundLocation::addTopAligned(std::string_view name, Vec2 scale) {
    Sprite* picture = addPicture(name, {x0 + 0.5f * w, 0}, scale);
    // The height is known only once the picture exists at its final scale, so it is first added at
    // y 0 and then moved: 300 high on a screen 1000 high with origin 0, its centre goes to 850.
    picture->setPositionY(y0 + h - 0.5f * picture->getBoundingBox().size.height);
    return picture;
}

Sprite* ViewBackgroundLocation::addBottomAligned(std::string_view name, Vec2 scale) {
    Sprite* picture = addPicture(name, {x0 + 0.5f * w, 0}, scale);
    picture->setPositionY(y0 + 0.5f * picture->getBoundingBox().size.height);
    return picture;
}

void ViewBackgroundLocation::addClouds(std::string_view name, int count, float bottom, float height, float minDuration,
                                       float maxDuration) {
    // Bottom and height are shares of the screen: 0.6 and 0.3 give a band from 60 to 90 percent of
    // its height. These clouds drift but do not bob, and a missing frame adds none.
    const Rect area{{x0, y0 + bottom * h}, {w, height * h}};
    for (int i = 0; i < count; ++i)
        if (Cloud* cloud = Cloud::create(area, frame(name), true, false, minDuration, maxDuration))
            addChild(cloud, 0);
}

} // namespace trove
