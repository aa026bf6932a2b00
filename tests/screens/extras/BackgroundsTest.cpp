/*
 * Puts the clouds and the backgrounds on a bare stage, without a game, and follows their motion
 * frame by frame. The motion tests keep the last scale or direction they saw and take a change of
 * it as the sign of a new crossing or a turn, then check where it happened. The last test builds
 * every location's background and the main one on a stage of its own, plays its entrance and saves
 * a picture. A background counts as complete when the stage reports no missing assets.
 */
#include "MissingAssets.h"
#include "engine/Engine.h"
#include "engine/skeleton/Skeleton.h"
#include "platform/Files.h"
#include "screens/extras/backgrounds/Cloud.h"
#include "screens/extras/backgrounds/ViewBackgroundLocation4.h"
#include "screens/extras/backgrounds/ViewBackgroundLocations.h"
#include "screens/extras/backgrounds/ViewBackgroundMain.h"
#include "support/engine/Stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace trove {
namespace {

/// An offscreen engine that finds the game's pictures as the game does.
struct SkyStage : Stage {
    explicit SkyStage(PixelSize window = {480, 854}) : Stage(window) { Files::setSearchPaths({"gfx"}); }
};

// Builds a background in the order it needs: init, then setup, then into the scene. The scene
// holds it from then on, so the returned pointer is good for as long as the stage is.
template <typename Background>
Background* showBackground(SkyStage& stage) {
    auto* background = create<Background>();
    EXPECT_TRUE(background->init());
    background->setup(nullptr);
    stage.scene().addChild(background);
    return background;
}

TEST(Clouds, CrossTheirAreaAndComeBackFromAnEdge) {
    SkyStage stage;
    ASSERT_TRUE(Engine::get().getTextures().addSheet("sheets/sheet_location_1.plist"));
    const Rect area{{0, 500}, {480, 300}};
    Cloud* cloud = Cloud::create(area, "location_1/cloud_2.png", true, true, 3, 4);
    ASSERT_NE(cloud, nullptr);
    // A picture that cannot be found gives null and not an empty cloud.
    EXPECT_EQ(Cloud::create(area, "location_1/no_such_cloud.png", true, false, 3, 4), nullptr);
    stage.scene().addChild(cloud);
    EXPECT_TRUE(area.contains(cloud->getPosition()));

    int crossings = 0;
    // The scale stays the same during one crossing and is drawn anew for the next, so a change of
    // it marks the start of a crossing.
    float scale = cloud->getScaleX();
    for (int frame = 0; frame < 60 * 20; ++frame) {
        stage.frame();
        // The half width is taken anew on each frame because it follows the scale. A cloud 100
        // wide may have its centre anywhere from -50 to 530 in this area from 0 to 480.
        const float halfWidth = 0.5f * cloud->getBoundingBox().size.width;
        const Vec2 at = cloud->getPosition();
        ASSERT_GE(cloud->getScaleX(), 0.4f);
        ASSERT_LE(cloud->getScaleX(), 1.0f);
        ASSERT_GE(cloud->getOpacity(), 100);
        ASSERT_LE(cloud->getOpacity(), 199);
        // The 0.01 allows for rounding, not for a step past the edge.
        ASSERT_GE(at.x, area.getMinX() - halfWidth - 0.01f);
        ASSERT_LE(at.x, area.getMaxX() + halfWidth + 0.01f);
        if (cloud->getScaleX() == scale)
            continue;
        // A new crossing: it starts hidden just outside the edge it moves away from.
        scale = cloud->getScaleX();
        ++crossings;
        const float edge = cloud->isMovingRight() ? area.getMinX() - halfWidth : area.getMaxX() + halfWidth;
        // The cloud may already have moved a little in the frame that began the crossing, hence
        // the half unit.
        EXPECT_NEAR(at.x, edge, 0.5f);
    }
    // In 20 s the cloud must begin at least four new crossings, otherwise the checks above would
    // have had little to look at.
    EXPECT_GE(crossings, 4);
}

TEST(PolarBackground, TheWalkingPenguinTurnsAtItsLimitsAndFacesItsWay) {
    SkyStage stage;
    auto* background = showBackground<ViewBackgroundLocation4>(stage);
    Skeleton* walker = background->animalWalking;
    ASSERT_NE(walker, nullptr);
    ASSERT_NE(background->animalStanding1, nullptr);
    ASSERT_NE(background->animalStanding2, nullptr);
    EXPECT_EQ(walker->getAnimation(), "walking");
    // The limits lie 180 units to each side at a scale of 0.22, which makes 79.2 units between
    // them.
    EXPECT_NEAR(background->walkMaxX - background->walkMinX, 2 * 0.22f * 180, 0.5f);

    int turns = 0;
    // The starting direction is read from the background and not assumed, so that the first change
    // counts as a turn.
    bool back = background->walkingBack;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        stage.frame();
        const float x = walker->getPosition().x;
        // It never gets further past a limit than one frame's step.
        ASSERT_GE(x, background->walkMinX - 20.0f / 60 - 0.01f);
        // At 20 units a second one frame's step is a third of a unit.
        ASSERT_LE(x, background->walkMaxX + 20.0f / 60 + 0.01f);
        // Walking right it faces right, as drawn; walking left, mirrored.
        ASSERT_EQ(walker->getScaleX() > 0, background->walkingBack);
        // walkingBack stands for the walk to the right: it goes with a positive scale and a
        // velocity of 20, and its opposite with -20.
        ASSERT_FLOAT_EQ(background->walkVelocity.x, background->walkingBack ? 20 : -20);
        if (background->walkingBack != back) {
            back = background->walkingBack;
            ++turns;
            // A walker that has just set off to the right must be at the left limit, and the other
            // way round. The tolerance is one step plus rounding.
            EXPECT_NEAR(x, back ? background->walkMinX : background->walkMaxX, 20.0f / 60 + 0.01f);
        }
    }
    // 12 s at 20 units a second over 79 units: the first turn at once, then one each 4 s or so.
    EXPECT_GE(turns, 3);
    EXPECT_EQ(missingAssets(stage), std::vector<std::string>{});
}

TEST(GridBackground, WandersInsideItsSquareAndIsBuiltOnce) {
    SkyStage stage;
    auto* background = showBackground<ViewBackgroundMain>(stage);
    // The second call below must leave the first grid in place, since the pointer kept here is
    // compared with it and used to the end of the motion.
    background->initGrid();
    CustomDrawNode* grid = background->grid;
    ASSERT_NE(grid, nullptr);
    background->initGrid();
    EXPECT_EQ(background->grid, grid);
    EXPECT_EQ(grid->getOpacity(), 75);

    background->gridIn();
    // The entrance starts from nothing; by the end of the 600 frames the opacity must be back at
    // 75.
    EXPECT_EQ(grid->getOpacity(), 0);
    bool bouncedX = false;
    const float startVelocity = background->gridVelocity.x;
    for (int frame = 0; frame < 600; ++frame) {
        stage.frame();
        const Vec2 at = background->gridPosition;
        ASSERT_GE(at.x, 0);
        ASSERT_LE(at.x, 400);
        ASSERT_GE(at.y, 0);
        ASSERT_LE(at.y, 400);
        // The node has to follow the stored position exactly, so that the bounds checked above
        // also hold for what is drawn.
        ASSERT_EQ(grid->getPosition(), at);
        // The bounce is remembered as it happens. A second one brings back the starting velocity,
        // so a look at the end alone could miss both.
        bouncedX = bouncedX || background->gridVelocity.x != startVelocity;
    }
    EXPECT_TRUE(bouncedX);
    // Bounces change the sign of the velocity but not its size, and the sign at this moment
    // depends on how many there were.
    EXPECT_FLOAT_EQ(std::abs(background->gridVelocity.y), 0.8f);
    EXPECT_EQ(grid->getOpacity(), 75);

    background->gridOut();
    // The grid is dropped once it has faded out, and after 1.1 s the pointer must be null. That is
    // what lets the next initGrid build a new one.
    stage.play(1.1);
    EXPECT_EQ(background->grid, nullptr);
    background->initGrid();
    EXPECT_NE(background->grid, nullptr);
}

// With TROVE_FRAMES set, each is drawn on a taller and on a wider screen too, to be looked at.
TEST(LocationBackgrounds, EachDrawsItsPicturesWithNoneMissing) {
    struct Screen {
        const char* name;
        PixelSize window;
    };
    // Normally the design window alone is used, which makes seven stages. With the variable set
    // there are three windows and 21 stages.
    std::vector<Screen> screens{{"design", {480, 854}}};
    if (std::getenv("TROVE_FRAMES"))
        screens.insert(screens.end(), {{"tall", {1080, 2400}}, {"tablet", {1200, 1600}}});
    // Takes a function that builds the background and not a finished one, because each window
    // needs a fresh stage. It also ties a missing asset to the background that asked for it.
    auto picture = [&](auto make, const char* name) {
        for (const Screen& screen : screens) {
            SkyStage stage(screen.window);
            ViewBackground* background = make(stage);
            EXPECT_FALSE(background->getChildren().empty()) << name;
            // Everything comes in 0.2 s and nothing moves out of sight.
            background->onInitAnimationIn();
            background->startAnimationIn(0);
            stage.play(8);
            // If the entrance were still running after 8 s, the saved frame would show the
            // background half way in.
            EXPECT_FALSE(background->isAnimatingIn());
            EXPECT_EQ(missingAssets(stage), std::vector<std::string>{}) << name;
            stage.saveFrame(std::string("extras_background_") + name + "_" + screen.name);
        }
    };
    picture([](SkyStage& s) -> ViewBackground* { return showBackground<ViewBackgroundLocation1>(s); }, "1");
    picture([](SkyStage& s) -> ViewBackground* { return showBackground<ViewBackgroundLocation2>(s); }, "2");
    picture([](SkyStage& s) -> ViewBackground* { return showBackground<ViewBackgroundLocation3>(s); }, "3");
    picture([](SkyStage& s) -> ViewBackground* { return showBackground<ViewBackgroundLocation4>(s); }, "4");
    picture([](SkyStage& s) -> ViewBackground* { return showBackground<ViewBackgroundLocation5>(s); }, "5");
    picture([](SkyStage& s) -> ViewBackground* { return showBackground<ViewBackgroundLocation6>(s); }, "6");
    picture(
        [](SkyStage& s) -> ViewBackground* {
            auto* grid = showBackground<ViewBackgroundMain>(s);
            // Setup alone makes no grid, so it is built and faded in here. Otherwise the picture
            // would lack it.
            grid->initGrid();
            grid->gridIn();
            return grid;
        },
        "main");
}

} // namespace
} // namespace trove
