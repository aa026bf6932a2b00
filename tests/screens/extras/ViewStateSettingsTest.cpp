/*
 * Opens the settings screen over the main menu of a launched game and checks where its items rest,
 * what its captions say and what its switches change. SettingsStage fixes the language and window
 * before the launch and the music setting before the screen is built, then waits for the entry
 * animation. Tests then tap items through the stage and read the result from the screen, the model
 * and the saved file. The layout test adds its own geometry: captions are turned rectangles, and
 * any that touch the wrong neighbour are reported by their text.
 */
#include "screens/extras/ViewStateSettings.h"

#include "../Launch.h"
#include "MissingAssets.h"
#include "app/audio/AudioManager.h"
#include "app/services/LanguageManager.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "model/game/Game.h"
#include "model/store/StorageConfig.h"
#include "screens/extras/backgrounds/ViewBackgroundLocation4.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <sstream>

namespace trove {
namespace {

/// The device's language, as the game reads it at launch; answers the window to launch in.
PixelSize speaking(const char* language, PixelSize window) {
    // The last argument lets the new value replace one left by an earlier stage in the same
    // process.
    setenv("LANGUAGE", language, 1);
    return window;
}

/// The settings screen pushed over the main menu, come in and settled.
struct SettingsStage : Launch {
    // The language is set while the base's argument is worked out, because the base is constructed
    // before this body runs; set in the body, it would come after the launch.
    explicit SettingsStage(const char* language = "en", bool music = true, PixelSize window = {480, 854})
        : Launch(speaking(language, window)) {
        reachMainMenu();
        // Set before the screen exists, so that its first look has to come from this setting and
        // not from a later change.
        controller.audioManager->setMusicEnabled(music);
        settings = create<ViewStateSettings>();
        // EXPECT is used because ASSERT returns on failure in a way that a constructor does not
        // allow.
        EXPECT_TRUE(settings->init());
        settings->setup(&controller);
        manager->pushView(settings, true);
        // Long enough for the entry flight to end; positions read earlier would be those of items
        // still moving.
        play(1.5);
    }
    /// For the pictures: the screen over a location's backdrop, as it is meant to lie, in place of the main menu.
    void overBackdrop() {
        auto* backdrop = create<ViewBackgroundLocation4>();
        backdrop->setup(&controller);
        // The low order draws the backdrop behind the screen's own children.
        settings->addChild(backdrop, -100);
        play(0.1);
    }
    [[nodiscard]] std::string text(std::string_view key) const { return controller.languageManager->getString(key); }
    [[nodiscard]] std::size_t shown(ViewStateSettings::Slot slot) const {
        // The cast is unchecked, so the slot must hold a toggle. Index 0 is the on look and 1 the
        // off look.
        return static_cast<MenuItemToggle*>(settings->getItem(slot))->getSelectedIndex();
    }
    ViewStateSettings* settings = nullptr;
};

TEST(SettingsScreen, ItemsFlyBackToTheirPlacesWithTheirCaptions) {
    SettingsStage stage;
    const Vec2 share = stage.settings->getItem(ViewStateSettings::Share)->getPosition();
    // Places are shares of the 480 by 854 window: 0.3 across is 144 and 0.75 up is 640.5.
    EXPECT_NEAR(share.x, 0.3f * 480, 0.5f);
    EXPECT_NEAR(share.y, 0.75f * 854, 0.5f);
    EXPECT_NEAR(stage.settings->getItem(ViewStateSettings::Share)->getRotation(), 18, 0.01f);
    EXPECT_NEAR(stage.settings->getItem(ViewStateSettings::Rate)->getRotation(), -10, 0.01f);
    // Only the size of this tilt is held to a range; it may lean either way.
    const float blind = std::abs(stage.settings->getItem(ViewStateSettings::Blind)->getRotation());
    EXPECT_GE(blind, 7);
    EXPECT_LE(blind, 15);
    EXPECT_EQ(stage.settings->getCaption(ViewStateSettings::Rate)->getOpacity(), 255);
    EXPECT_FLOAT_EQ(stage.settings->getCaption(ViewStateSettings::Rate)->getScaleX(), 1);
    EXPECT_NEAR(stage.settings->getPanel()->getPosition().x, 0.5f * stage.settings->getPanel()->getContentSize().width,
                0.5f);
    stage.overBackdrop();
    EXPECT_EQ(missingAssets(stage), std::vector<std::string>{});
    stage.saveFrame("extras_settings_en");
}

/// The four corners of a node's content on the design plane, tilt and all, in turn around it.
using Quad = std::array<Vec2, 4>;
// The order matters: neighbours in the array must share an edge, because apart() takes corners i
// and i + 1 as one.
Quad cornersOf(const Node* node) {
    const Size size = node->getContentSize();
    return {node->convertToWorldSpace({0, 0}), node->convertToWorldSpace({size.width, 0}),
            node->convertToWorldSpace({size.width, size.height}), node->convertToWorldSpace({0, size.height})};
}

/// Two turned rectangles are apart when some edge of either has them on its two sides.
bool apart(const Quad& a, const Quad& b) {
    // This is the separating axis test for convex shapes. The edges of both rectangles are tried,
    // since a gap between tilted boxes may show along the edges of just one of them.
    for (const Quad* edges : {&a, &b})
        for (std::size_t i = 0; i < 4; ++i) {
            const Vec2 from = (*edges)[i];
            const Vec2 to = (*edges)[(i + 1) % 4];
            // The edge turned by a right angle: an edge from (0, 0) to (10, 0) gives the axis (0,
            // 10). It need not have unit length, because both rectangles are projected on the same
            // axis and only compared with each other.
            const Vec2 axis{from.y - to.y, to.x - from.x};
            auto spread = [&](const Quad& quad) {
                // The bounds start far outside the projections of screen-sized boxes, so the first
                // corner replaces both.
                float low = 1e9f;
                float high = -1e9f;
                for (const Vec2 corner : quad) {
                    const float along = corner.x * axis.x + corner.y * axis.y;
                    low = std::min(low, along);
                    high = std::max(high, along);
                }
                return std::pair{low, high};
            };
            const auto [lowA, highA] = spread(a);
            const auto [lowB, highB] = spread(b);
            // Touching counts as apart: spans of 0 to 10 and 10 to 20 pass, while 0 to 10 and 9 to
            // 20 do not separate the boxes on this axis.
            if (highA <= lowB || highB <= lowA)
                return true;
        }
    return false;
}

/// Every word of a caption fits the width its lines wrap to; a longer one would be cut at the sides.
bool wordsFit(const Label& caption) {
    // Splits at white space and measures each word as a label of its own, with no wrap width. The
    // measure holds for captions drawn in the font named here. Half a unit is allowed for
    // rounding, and a caption without words fits.
    std::istringstream words(caption.getString());
    for (std::string word; words >> word;)
        if (Label(word, "fonts/popup_text_bold.ttf", caption.getFontSize()).getContentSize().width >
            caption.getContentSize().width + 0.5f)
            return false;
    return true;
}

/// The captions, by their texts, that run into another caption or another item, or over the screen's sides.
std::vector<std::string> crowdedCaptions(const ViewStateSettings& screen, float width) {
    using Slot = ViewStateSettings::Slot;
    std::vector<std::string> crowded;
    for (int mine = 0; mine < ViewStateSettings::kSlots; ++mine) {
        const Label* caption = screen.getCaption(Slot(mine));
        const Quad box = cornersOf(caption);
        // Only the left and right sides of the screen are checked here, not the top and bottom.
        bool clear = wordsFit(*caption) && std::all_of(box.begin(), box.end(),
                                                       [&](Vec2 corner) { return corner.x >= 0 && corner.x <= width; });
        // A caption is compared with the captions and items of the other slots; its own item is
        // left out, as the two belong together. Once clear is false it stays false, and the
        // remaining comparisons are skipped.
        for (int other = 0; other < ViewStateSettings::kSlots; ++other)
            if (other != mine)
                clear = clear && apart(box, cornersOf(screen.getCaption(Slot(other)))) &&
                        apart(box, cornersOf(screen.getItem(Slot(other))));
        if (!clear)
            crowded.push_back(caption->getString());
    }
    return crowded;
}

// Polish captions are long: side by side, they wrap rather than run into each other, switched on or off. The
// narrowest screen is where they crowd; with TROVE_FRAMES set, the taller and the wider screens are drawn too.
TEST(SettingsScreen, CaptionsKeepClearOfEachOtherOnEveryScreen) {
    const bool saving = std::getenv("TROVE_FRAMES") != nullptr;
    struct Screen {
        const char* name;
        PixelSize window;
    };
    for (const Screen screen :
         {Screen{"design", {480, 854}}, Screen{"tall", {1080, 2400}}, Screen{"tablet", {1200, 1600}}}) {
        // Without the variable only the 480-wide window runs, which saves four launches.
        if (!saving && screen.window.width != 480)
            continue;
        for (const char* language : {"en", "pl"}) {
            const std::string name = std::string("extras_settings_") + screen.name + "_" + language;
            SCOPED_TRACE(name);
            // A new stage for each language, because the language is read at launch.
            SettingsStage stage(language, true, screen.window);
            stage.overBackdrop();
            // The width comes from the engine because corners are in design units, while the
            // window is given in pixels: 1080 there need not be 1080 here.
            const float width = stage.engine->getVisibleSize().width;
            EXPECT_EQ(crowdedCaptions(*stage.settings, width), std::vector<std::string>{});
            stage.saveFrame(name + "_on");
            // Each tap flips a switch, so the second check sees the other text of these three
            // captions, which may wrap differently.
            for (const auto slot : {ViewStateSettings::Music, ViewStateSettings::Sound, ViewStateSettings::Blind})
                stage.tap(Launch::centreOf(stage.settings->getItem(slot)));
            stage.play(0.5);
            // Proves that a tap took effect; otherwise the second check could pass on the same
            // texts as the first.
            ASSERT_EQ(stage.settings->getCaption(ViewStateSettings::Sound)->getString(),
                      stage.text("IDS_SETTINGS_SOUND_OFF"));
            EXPECT_EQ(crowdedCaptions(*stage.settings, width), std::vector<std::string>{});
            stage.saveFrame(name + "_off");
        }
    }
}

TEST(SettingsScreen, TheColourBlindSwitchReachesTheStoreBothWays) {
    SettingsStage stage;
    ASSERT_FALSE(stage.controller.game->isBlindModeEnabled());
    EXPECT_EQ(stage.shown(ViewStateSettings::Blind), 1u);
    EXPECT_EQ(stage.settings->getCaption(ViewStateSettings::Blind)->getString(),
              stage.text("IDS_SETTINGS_COLOR_BLIND_OFF"));
    // The first tap switches on and the second back off, so each round starts from the state the
    // last one left.
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        stage.tap(Launch::centreOf(stage.settings->getItem(ViewStateSettings::Blind)));
        stage.play(0.5);
        EXPECT_EQ(stage.controller.game->isBlindModeEnabled(), on);
        // The value is followed from the game to the store and then into the saved file.
        EXPECT_EQ(StorageConfig::getInstance()->isBlindModeEnabled(), on);
        const std::string saved = stage.readSave("UserConfig.dat");
        const auto at = saved.find("<key>cBM</key>");
        // Must stop the test here: a missing key gives npos, and npos + 14 wraps round to 13,
        // which would read an unrelated part of the file.
        ASSERT_NE(at, std::string::npos);
        // The key element is 14 characters long (5 + 3 + 6), so the search for the next bracket
        // starts just past it and skips any white space. Five characters then cover the bracket
        // and "true", six the bracket and "false".
        const std::string value = saved.substr(saved.find('<', at + 14), on ? 5 : 6);
        EXPECT_EQ(value, on ? "<true" : "<false");
        EXPECT_EQ(stage.settings->getCaption(ViewStateSettings::Blind)->getString(),
                  stage.text(on ? "IDS_SETTINGS_COLOR_BLIND_ON" : "IDS_SETTINGS_COLOR_BLIND_OFF"));
    }
}

TEST(SettingsScreen, MusicOffAtTheStartShowsOffAndOneTapSwitchesItOn) {
    SettingsStage stage("pl", false);
    // The screen has to take its first look from the audio manager; the on look would be index 0.
    EXPECT_EQ(stage.shown(ViewStateSettings::Music), 1u);
    EXPECT_EQ(stage.settings->getCaption(ViewStateSettings::Music)->getString(), stage.text("IDS_SETTINGS_MUSIC_OFF"));
    stage.overBackdrop();
    stage.saveFrame("extras_settings_pl");
    stage.tap(Launch::centreOf(stage.settings->getItem(ViewStateSettings::Music)));
    stage.play(0.5);
    EXPECT_TRUE(stage.controller.audioManager->isMusicEnabled());
    EXPECT_EQ(stage.shown(ViewStateSettings::Music), 0u);
    EXPECT_EQ(stage.settings->getCaption(ViewStateSettings::Music)->getString(), stage.text("IDS_SETTINGS_MUSIC_ON"));
}

TEST(SettingsScreen, ItemsFlyOffWhenItGoes) {
    SettingsStage stage;
    // Once out, the layer leaves the scene; it is kept to be read.
    const Ptr<ViewStateSettings> kept = stage.settings;
    // The preparing call comes before the one that starts the flight.
    stage.settings->onInitAnimationOut();
    stage.settings->startAnimationOut(0);
    stage.play(0.5);
    // Items leave by different sides: Share to the left, Rate past the right edge at 480, Blind
    // below the bottom.
    EXPECT_LT(stage.settings->getItem(ViewStateSettings::Share)->getPosition().x, 0);
    EXPECT_GT(stage.settings->getItem(ViewStateSettings::Rate)->getPosition().x, 480);
    EXPECT_LT(stage.settings->getItem(ViewStateSettings::Blind)->getPosition().y, 0);
    EXPECT_LT(stage.settings->getPanel()->getPosition().x, 0);
}

TEST(SettingsScreen, TheBackButtonAndTheBackKeyLeadToTheMainMenu) {
    for (const bool key : {false, true}) {
        SCOPED_TRACE(key ? "key" : "button");
        SettingsStage stage;
        const Ptr<ViewStateSettings> kept = stage.settings;
        // Drops the states recorded on the way here, so that the comparison below demands exactly
        // one change, to the main menu.
        stage.states.clear();
        if (key)
            EXPECT_TRUE(stage.settings->handleBackButton());
        else
            stage.tap(Launch::centreOf(stage.settings->getBackItem()));
        EXPECT_EQ(stage.states, std::vector<State>{StateMainMenu});
        // Lets the change of screen run on before the stage is torn down.
        stage.play(2);
    }
}

} // namespace
} // namespace trove
