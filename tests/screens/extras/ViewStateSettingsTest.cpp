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

namespace trove {
namespace {

/// The device's language, as the game reads it at launch; answers the window to launch in.
PixelSize speaking(const char* language) {
    setenv("LANGUAGE", language, 1);
    return {480, 854};
}

/// The settings screen pushed over the main menu, come in and settled.
struct SettingsStage : Launch {
    explicit SettingsStage(const char* language = "en", bool music = true) : Launch(speaking(language)) {
        reachMainMenu();
        controller.audioManager->setMusicEnabled(music);
        settings = create<ViewStateSettings>();
        EXPECT_TRUE(settings->init());
        settings->setup(&controller);
        manager->pushView(settings, true);
        play(1.5);
    }
    /// For the pictures: the screen over a location's backdrop, as it is meant to lie, in place of the main menu.
    void overBackdrop() {
        auto* backdrop = create<ViewBackgroundLocation4>();
        backdrop->setup(&controller);
        settings->addChild(backdrop, -100);
        play(0.1);
    }
    [[nodiscard]] std::string text(std::string_view key) const { return controller.languageManager->getString(key); }
    [[nodiscard]] std::size_t shown(ViewStateSettings::Slot slot) const {
        return static_cast<MenuItemToggle*>(settings->getItem(slot))->getSelectedIndex();
    }
    ViewStateSettings* settings = nullptr;
};

TEST(SettingsScreen, ItemsFlyBackToTheirPlacesWithTheirCaptions) {
    SettingsStage stage;
    const Vec2 share = stage.settings->getItem(ViewStateSettings::Share)->getPosition();
    EXPECT_NEAR(share.x, 0.3f * 480, 0.5f);
    EXPECT_NEAR(share.y, 0.75f * 854, 0.5f);
    EXPECT_NEAR(stage.settings->getItem(ViewStateSettings::Share)->getRotation(), 18, 0.01f);
    EXPECT_NEAR(stage.settings->getItem(ViewStateSettings::Rate)->getRotation(), -10, 0.01f);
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

TEST(SettingsScreen, TheColourBlindSwitchReachesTheStoreBothWays) {
    SettingsStage stage;
    ASSERT_FALSE(stage.controller.game->isBlindModeEnabled());
    EXPECT_EQ(stage.shown(ViewStateSettings::Blind), 1u);
    EXPECT_EQ(stage.settings->getCaption(ViewStateSettings::Blind)->getString(),
              stage.text("IDS_SETTINGS_COLOR_BLIND_OFF"));
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        stage.tap(Launch::centreOf(stage.settings->getItem(ViewStateSettings::Blind)));
        stage.play(0.5);
        EXPECT_EQ(stage.controller.game->isBlindModeEnabled(), on);
        EXPECT_EQ(StorageConfig::getInstance()->isBlindModeEnabled(), on);
        const std::string saved = stage.readSave("UserConfig.dat");
        const auto at = saved.find("<key>cBM</key>");
        ASSERT_NE(at, std::string::npos);
        const std::string value = saved.substr(saved.find('<', at + 14), on ? 5 : 6);
        EXPECT_EQ(value, on ? "<true" : "<false");
        EXPECT_EQ(stage.settings->getCaption(ViewStateSettings::Blind)->getString(),
                  stage.text(on ? "IDS_SETTINGS_COLOR_BLIND_ON" : "IDS_SETTINGS_COLOR_BLIND_OFF"));
    }
}

TEST(SettingsScreen, MusicOffAtTheStartShowsOffAndOneTapSwitchesItOn) {
    SettingsStage stage("pl", false);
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
    stage.settings->onInitAnimationOut();
    stage.settings->startAnimationOut(0);
    stage.play(0.5);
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
        stage.states.clear();
        if (key)
            EXPECT_TRUE(stage.settings->handleBackButton());
        else
            stage.tap(Launch::centreOf(stage.settings->getBackItem()));
        EXPECT_EQ(stage.states, std::vector<State>{StateMainMenu});
        stage.play(2);
    }
}

} // namespace
} // namespace trove
