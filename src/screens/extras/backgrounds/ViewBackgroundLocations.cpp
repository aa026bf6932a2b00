/*
 * Each `initBackground` here stacks pictures and clouds from back to front at one z-order, so
 * moving a call changes what hides what. Skies hang from the top and lands stand on the bottom,
 * with height shares that add up to at least the whole height where both are given. Pictures that
 * keep their own size are added first and then placed by that size.
 */
#include "screens/extras/backgrounds/ViewBackgroundLocations.h"

#include "engine/scene/Sprite.h"
#include "model/Misc.h"

namespace trove {

void ViewBackgroundLocation1::initBackground() {
    // The shares 0.4 and 0.6 make water and sky meet exactly; lowering either would open a gap
    // between them.
    addBottomAligned("bkg_water.png", fit("bkg_water.png", 1.25f, 0.4f));
    addTopAligned("bkg_1.png", fit("bkg_1.png", 1, 0.6f));
    initClouds(4, 4);
    // Only the width is fitted; the height stays the picture's own. The clouds added before this
    // pass behind it, the two pairs added after it in front.
    addPicture("bkg_2.png", {x0 + 0.5f * w, y0 + 0.5f * h}, {fit("bkg_2.png", 1, 1).x, 1});
    initClouds(2, 2);
    Sprite* grass = addPicture("grass.png", {0, 0});
    const Size size = grass->getContentSize();
    grass->setPosition(x0 + 0.5f * size.width, y0 + 0.5f * size.height);
}

void ViewBackgroundLocation1::initClouds(int bigOnes, int smallOnes) {
    addClouds("cloud_1.png", bigOnes, 0.6f, 0.4f, 45, 50);
    addClouds("cloud_2.png", smallOnes, 0.6f, 0.4f, 35, 45);
}

void ViewBackgroundLocation2::initBackground() {
    // At 1.2 of the width the sky runs 0.1 w past either side. It reaches down to 0.4 h and the
    // hills up to 0.7 h, so they overlap.
    addTopAligned("bkg_1.png", fit("bkg_1.png", 1.2f, 0.6f));
    initClouds(6, 6);
    addBottomAligned("bkg_2.png", fit("bkg_2.png", 1, 0.7f));
    initClouds(2, 2);
}

void ViewBackgroundLocation2::initClouds(int bigOnes, int smallOnes) {
    addClouds("cloud_1.png", bigOnes, 0.4f, 0.5f, 35, 45);
    addClouds("cloud_2.png", smallOnes, 0.4f, 0.5f, 35, 45);
}

void ViewBackgroundLocation3::initBackground() {
    addTopAligned("bkg_1.png", fit("bkg_1.png", 1, 0.6f));
    addBottomAligned("bkg_2.png", {fit("bkg_2.png", 1, 1).x, 1});
    initClouds();
}

void ViewBackgroundLocation3::initClouds() {
    addClouds("cloud_1.png", 6, 0.5f, 0.5f, 35, 45);
    addClouds("cloud_2.png", 6, 0.6f, 0.4f, 35, 45);
}

void ViewBackgroundLocation5::initBackground() {
    addTopAligned("bkg_1.png", fit("bkg_1.png", 1, 0.7f));
    initClouds();
    // The height's factor serves both axes to keep the proportions, so the width follows from the
    // picture: one of 600 x 400 on 480 x 854 is scaled by 1.281 and becomes about 769 wide.
    const float uniform = fit("bkg_2.png", 1, 0.6f).y;
    addBottomAligned("bkg_2.png", {uniform, uniform});
    for (int lily = 0; lily < 3; ++lily) {
        Sprite* picture = addPicture("lilia_2.png", {0, 0});
        // A lily's centre falls between 0.2 w and 0.8 w, its lower edge between the bottom and 0.2
        // h. The draws are independent, so lilies may overlap.
        picture->setPosition(x0 + 0.5f * w + Misc::getNextFloat(-0.3f * w, 0.3f * w),
                             y0 + 0.5f * picture->getContentSize().height + Misc::getNextFloat(0, 0.2f * h));
    }
}

void ViewBackgroundLocation5::initClouds() {
    addClouds("cloud_1.png", 7, 0.5f, 0.5f, 35, 45);
    addClouds("cloud_2.png", 7, 0.5f, 0.5f, 35, 45);
}

void ViewBackgroundLocation6::initBackground() {
    addTopAligned("bkg_1.png", fit("bkg_1.png", 1, 0.5f));
    Sprite* sun = addPicture("sun.png", {0, 0});
    const Size sunSize = sun->getContentSize();
    // The sun's lower edge lies a tenth of its height under the middle line, where the land added
    // later covers it.
    sun->setPosition(x0 + 0.5f * w - 0.3f * sunSize.width, y0 + 0.5f * h + 0.4f * sunSize.height);
    initClouds();
    Sprite* land = addBottomAligned("bkg_2.png", fit("bkg_2.png", 1, 0.5f));
    const Rect landBox = land->getBoundingBox();

    Sprite* towers = addPicture("towers.png", {0, 0});
    towers->setScaleX(w / landBox.size.width);
    // The towers stand on the land's upper edge, sunk into it by a tenth of their height.
    towers->setPosition(x0 + 0.5f * w,
                        land->getPosition().y + 0.5f * landBox.size.height + 0.4f * towers->getContentSize().height);
    Sprite* opera = addPicture("opera.png", {0, 0});
    const Size operaSize = opera->getContentSize();
    // Flush with the right side, with the lowest fifth of the picture under the land's lower edge.
    opera->setPosition(x0 + w - 0.5f * operaSize.width,
                       land->getPosition().y - 0.5f * landBox.size.height + 0.3f * operaSize.height);
}

void ViewBackgroundLocation6::initClouds() {
    // This band runs from 0.6 h to 1.1 h, so some clouds may ride partly above the visible area.
    addClouds("cloud_1.png", 7, 0.6f, 0.5f, 35, 45);
    addClouds("cloud_2.png", 7, 0.6f, 0.5f, 35, 45);
}

} // namespace trove
