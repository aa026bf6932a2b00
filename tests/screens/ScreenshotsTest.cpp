/*
 * Leads the game through its menus on three window shapes and in two languages, saves a frame of
 * each stop and checks what can be checked without looking. Each run is a fresh launch that goes
 * from the boot notice to the menu, the settings, the curtain, the worlds and the levels. On the
 * way the helpers measure titles and labels on the design plane. The engine's error lines pile up
 * during the whole run and are searched at the end, so a picture missing on an early stop fails
 * the test there.
 */
#include "Launch.h"
#include "app/services/LanguageManager.h"
#include "engine/text/Label.h"
#include "screens/choose/ViewStateChooseLevel.h"
#include "screens/choose/ViewStateChooseWorld.h"
#include "screens/menu/ViewStateMainMenu.h"
#include "screens/panels/ViewTopPanelChooseScreen.h"
#include "ui/CustomPageView.h"
#include "ui/buttons/MenuItemImageBright.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace trove {
namespace {

struct Device {
    const char* name;
    PixelSize window;
    int topInset;
};

constexpr Device kDevices[] = {
    {"design", {480, 854}, 0},
    {"tall", {1080, 2400}, 110},
    {"tablet", {1200, 1600}, 0},
};

/// A node's content rectangle on the design plane.
Rect onScreen(const Node* node) {
    const Size size = node->getContentSize();
    // Both corners are converted, so the scale of the node and of its parents is included: content
    // 100 wide at scale 0.5 gives a rectangle 50 wide. This holds for nodes that are neither
    // turned nor mirrored.
    const Vec2 low = node->convertToWorldSpace({0, 0});
    const Vec2 high = node->convertToWorldSpace({size.width, size.height});
    return {low, {high.x - low.x, high.y - low.y}};
}

/// The title sits between the two buttons of the panel.
void expectTitleBetweenButtons(const ViewTopPanelChooseScreen* panel, const std::string& where) {
    // The title is measured by its label's content, so a longer translation widens the rectangle
    // and can fail the check.
    const Rect title = onScreen(panel->getTitleLabel());
    const Rect back = onScreen(panel->getBackItem());
    const Rect next = onScreen(panel->getNextItem());
    EXPECT_GE(title.origin.x, back.origin.x + back.size.width) << where;
    EXPECT_LE(title.origin.x + title.size.width, next.origin.x) << where;
}

/// Every label of the page in the middle stays inside the visible width.
void expectPageInside(const Node* page, float width, const std::string& where) {
    // Only labels directly on the page are measured; one inside a child node is not visited.
    for (const Ptr<Node>& child : page->getChildren())
        if (const auto* label = dynamic_cast<const Label*>(child.get())) {
            const Rect box = onScreen(label);
            EXPECT_GE(box.origin.x, 0) << where << ": " << label->getString();
            EXPECT_LE(box.origin.x + box.size.width, width) << where << ": " << label->getString();
        }
}

// Three devices times two languages make six runs.
class Screenshots : public testing::TestWithParam<std::tuple<Device, const char*>> {};

TEST_P(Screenshots, EveryScreenFitsAndFindsItsPictures) {
    const auto [device, language] = GetParam();
    // The language must be in the environment before the launch that is to use it. The last
    // argument replaces the value left by the previous run.
    setenv("LANGUAGE", language, 1);
    EngineSettings settings;
    settings.insets.top = device.topInset;
    Launch game(device.window, settings);
    const std::string prefix = std::string(device.name) + "-" + language + "-";
    // The width is read after the launch, because the constructor chooses the resolution policy.
    // The tablet keeps its height of 854 and gets about 640 units of width, while the tall window
    // keeps 480.
    const float width = game.engine->getVisibleSize().width;

    game.play(0.5);
    game.saveFrame(prefix + "boot-notice");
    game.reachMainMenu();
    game.play(2);
    game.saveFrame(prefix + "main-menu");
    game.controller.doMenuSettings();
    game.play(1);
    // If the dialog had not opened, the frame would show the wrong screen and the cancel below
    // would have nothing to close.
    ASSERT_EQ(game.controller.getCurrentState(), StateDialogSettings);
    game.saveFrame(prefix + "settings-dialog");
    game.controller.doDialogCancel();
    ASSERT_TRUE(game.playUntil([&] { return game.settledOn(StateMainMenu); }));

    game.controller.doLoadingChooseWorld();
    // Half a second into the passage the curtain is almost closed, so the frame shows it and not
    // the screens behind it.
    game.play(0.5);
    game.saveFrame(prefix + "curtain");
    ASSERT_TRUE(game.playUntil([&] { return game.settledOn(StateChooseWorld); }));
    game.play(0.5);
    game.saveFrame(prefix + "choose-world");
    auto* worlds = game.top<ViewStateChooseWorld>();
    expectTitleBetweenButtons(worlds->getTopPanel(), prefix + "choose-world");
    expectPageInside(worlds->getPages()[0], width, prefix + "world 1");
    // Pages count from 0, so this is the second world, whose page has texts of its own to measure.
    worlds->getPageView()->scrollToPage(1, 0);
    game.play(0.5);
    game.saveFrame(prefix + "choose-world-locked");
    expectPageInside(worlds->getPages()[1], width, prefix + "world 2");

    worlds->onMenuRight();
    game.play(0.5);
    game.saveFrame(prefix + "choose-world-levels");
    // The panel is measured again because its title changes with the levels.
    expectTitleBetweenButtons(worlds->getTopPanel(), prefix + "choose-world levels");

    game.controller.doLoadingChooseLevel();
    ASSERT_TRUE(game.playUntil([&] { return game.settledOn(StateChooseLevel); }));
    game.play(0.5);
    game.saveFrame(prefix + "choose-level");
    // The level screen is a different object with its own panel, so it is fetched from the top of
    // the stack.
    expectTitleBetweenButtons(game.top<ViewStateChooseLevel>()->getTopPanel(), prefix + "choose-level");

    // Lines about pictures, sprite sheets and fonts fail the run; other messages are let through.
    for (const std::string& line : game.errors) {
        EXPECT_EQ(line.find("no picture"), std::string::npos) << line;
        EXPECT_EQ(line.find("sprite sheet"), std::string::npos) << line;
        EXPECT_EQ(line.find("font"), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, Screenshots,
                         testing::Combine(testing::ValuesIn(kDevices), testing::Values("en", "pl")),
                         [](const auto& info) {
                             // Test names may hold just letters, digits and underscores, hence the
                             // underscore here where the picture names have a hyphen. An example
                             // is tall_pl.
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
                         });

} // namespace
} // namespace trove
