#include "engine/widgets/Menu.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/ScrollView.h"
#include "support/engine/Stage.h"

#include <gtest/gtest.h>

#include <string>

namespace trove {
namespace {

using Color = std::array<int, 3>;

void tap(Stage& stage, Vec2 down, Vec2 up) {
    stage.engine->injectTouch(TouchPhase::Began, down);
    stage.frame();
    stage.engine->injectTouch(TouchPhase::Moved, up);
    stage.frame();
    stage.engine->injectTouch(TouchPhase::Ended, up);
    stage.frame();
}

/// Moves a finger in even steps, a frame each.
void drag(Stage& stage, Vec2 from, Vec2 to, int steps) {
    stage.engine->injectTouch(TouchPhase::Began, from);
    stage.frame();
    for (int i = 1; i <= steps; ++i) {
        stage.engine->injectTouch(TouchPhase::Moved, from + (to - from) * (float(i) / float(steps)));
        stage.frame();
    }
    stage.engine->injectTouch(TouchPhase::Ended, to);
}

TEST(Menu, AnItemFiresOnReleaseInsideItOnly) {
    Stage stage;
    stage.putPicture("button.png", {100, 60}, 0xff0000ff);
    stage.putPicture("pressed.png", {100, 60}, 0x00ff00ff);
    std::string fired;
    auto* item = create<MenuItemImage>("button.png", "pressed.png", [&](MenuItem&) { fired += 'i'; });
    auto* toggle = create<MenuItemToggle>(
        std::vector<MenuItem*>{create<MenuItemImage>("button.png", ""), create<MenuItemImage>("pressed.png", "")},
        [&](MenuItem& toggled) { fired += char('0' + static_cast<MenuItemToggle&>(toggled).getSelectedIndex()); });
    item->setPosition(100, 100);
    toggle->setPosition(300, 100);
    stage.scene().addChild(create<Menu>(std::vector<MenuItem*>{item, toggle}));
    stage.frame();

    stage.engine->injectTouch(TouchPhase::Began, {110, 105});
    EXPECT_EQ(stage.colorAt({100, 100}), (Color{0, 255, 0}));
    stage.engine->injectTouch(TouchPhase::Ended, {110, 105});
    EXPECT_EQ(stage.colorAt({100, 100}), (Color{255, 0, 0}));
    tap(stage, {100, 100}, {200, 100});
    tap(stage, {300, 100}, {300, 110});
    tap(stage, {300, 100}, {300, 110});
    EXPECT_EQ(fired, "i10");
}

struct ScrollingFixture {
    explicit ScrollingFixture(Stage& stage) {
        stage.putPicture("button.png", {100, 60}, 0xff0000ff);
        scroller = create<ScrollView>();
        scroller->setContentSize({200, 300});
        scroller->setInnerContainerSize({200, 900});
        scroller->setPosition(100, 100);
        stage.scene().addChild(scroller);
        auto* item = create<MenuItemImage>("button.png", "", [this](MenuItem&) { ++pressed; });
        item->setPosition(100, 850);
        auto* menu = create<Menu>(std::vector<MenuItem*>{item});
        menu->setContentSize({200, 900});
        scroller->addContent(menu);
        stage.frame();
    }

    ScrollView* scroller;
    int pressed = 0;
};

TEST(ScrollView, ATapPressesTheButtonButADragTakesTheTouchOver) {
    Stage stage;
    ScrollingFixture fixture(stage);
    // The button is at the top of the content: 100 + 300 - 50 on the screen.
    tap(stage, {200, 350}, {202, 351});
    EXPECT_EQ(fixture.pressed, 1);

    drag(stage, {200, 340}, {200, 390}, 10);
    stage.play(0.5);
    EXPECT_EQ(fixture.pressed, 1);
    EXPECT_GT(fixture.scroller->getInnerPosition().y, -600 + 49);
}

TEST(ScrollView, ClipsItsContentAndBouncesBackFromItsEdges) {
    Stage stage;
    ScrollingFixture fixture(stage);
    fixture.scroller->setBounceEnabled(true);
    EXPECT_EQ(stage.colorAt({200, 350}), (Color{255, 0, 0}));
    fixture.scroller->scrollToPercentVertical(100, 0);
    EXPECT_EQ(fixture.scroller->getInnerPosition().y, 0);
    EXPECT_EQ(stage.colorAt({200, 350}), (Color{0, 0, 0}));

    // Dragged down past the top, it lets go and comes back.
    fixture.scroller->scrollToTop(0);
    drag(stage, {200, 300}, {200, 200}, 5);
    stage.frame();
    EXPECT_LT(fixture.scroller->getInnerPosition().y, -600);
    stage.play(1);
    EXPECT_EQ(fixture.scroller->getInnerPosition().y, -600);
}

TEST(ScrollView, AFlickCoastsAndTheWheelScrolls) {
    Stage stage;
    ScrollingFixture fixture(stage);
    drag(stage, {200, 150}, {200, 210}, 3);
    const float released = fixture.scroller->getInnerPosition().y;
    stage.play(1);
    EXPECT_GT(fixture.scroller->getInnerPosition().y, released + 20);
    stage.play(3);
    EXPECT_FALSE(fixture.scroller->isMoving());

    fixture.scroller->scrollToTop(0);
    stage.engine->getEvents().wheel({200, 200}, -2);
    EXPECT_EQ(fixture.scroller->getInnerPosition().y, -520);
    stage.engine->getEvents().wheel({20, 20}, -2);
    EXPECT_EQ(fixture.scroller->getInnerPosition().y, -520);
}

TEST(PageView, SnapsTheNearestPageOrTheNextAfterAFlick) {
    Stage stage;
    auto* pages = create<PageView>();
    pages->setContentSize({400, 300});
    for (int i = 0; i < 3; ++i)
        pages->addPage(create<Layout>());
    stage.scene().addChild(pages);
    std::size_t turnedTo = 99;
    pages->setPageTurnListener([&](PageView& view) { turnedTo = view.getCurrentPageIndex(); });
    stage.frame();

    // Slowly, less than halfway: back to the first.
    drag(stage, {300, 100}, {180, 100}, 30);
    stage.play(0.5);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0u);
    EXPECT_EQ(pages->getInnerPosition().x, 0);
    // Slowly, more than halfway: the second.
    drag(stage, {300, 100}, {50, 100}, 30);
    stage.play(0.5);
    EXPECT_EQ(turnedTo, 1u);
    EXPECT_EQ(pages->getInnerPosition().x, -400);
    // A short flick: the third.
    drag(stage, {300, 100}, {240, 100}, 2);
    stage.play(0.5);
    EXPECT_EQ(pages->getCurrentPageIndex(), 2u);
    EXPECT_EQ(pages->getInnerPosition().x, -800);
}

} // namespace
} // namespace trove
