/*
 * Drives menus, buttons and scrolling containers with injected touches and checks callbacks,
 * positions and pixels. Two helpers play whole gestures with a frame between the steps, and the
 * number of steps sets how fast the finger moves, which decides between a slow drag and a flick.
 * The inner container's position tells how far a view has scrolled: for a vertical one, 0 is the
 * bottom and the most negative value the top. Animated results are read only after the stage has
 * played long enough for them to settle.
 */
#include "engine/widgets/ListView.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/ScrollView.h"
#include "support/engine/Stage.h"

#include <gtest/gtest.h>

#include <string>

namespace trove {
namespace {

using Color = std::array<int, 3>;

// Presses at one point and lets go at another, so a release outside a control is a tap whose
// second point lies elsewhere.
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
        // Each position is computed from the start rather than added up, so the last step lands on
        // the end point without drift.
        stage.engine->injectTouch(TouchPhase::Moved, from + (to - from) * (float(i) / float(steps)));
        stage.frame();
    }
    // No frame follows the release, so callers can read the state at that moment before any
    // coasting or snapping.
    stage.engine->injectTouch(TouchPhase::Ended, to);
}

TEST(Menu, AnItemFiresOnReleaseInsideItOnly) {
    Stage stage;
    stage.putPicture("button.png", {100, 60}, 0xff0000ff);
    stage.putPicture("pressed.png", {100, 60}, 0x00ff00ff);
    std::string fired;
    auto* item = create<MenuItemImage>("button.png", "pressed.png", [&](MenuItem&) { fired += 'i'; });
    // The toggle has already switched when its callback runs, so the first tap writes '1' and the
    // second '0'.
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
    // Pressed inside the item but released at x 200, between the two controls, so nothing may
    // fire.
    tap(stage, {100, 100}, {200, 100});
    tap(stage, {300, 100}, {300, 110});
    tap(stage, {300, 100}, {300, 110});
    EXPECT_EQ(fired, "i10");
}

TEST(Menu, AFingerMaySlideFromOneItemOntoAnother) {
    Stage stage;
    stage.putPicture("button.png", {100, 60}, 0xff0000ff);
    std::string fired;
    auto* left = create<MenuItemImage>("button.png", "", [&](MenuItem&) { fired += 'l'; });
    auto* right = create<MenuItemImage>("button.png", "", [&](MenuItem&) { fired += 'r'; });
    auto* menu = create<Menu>(std::vector<MenuItem*>{left, right});
    menu->alignItemsHorizontally(20);
    menu->setPosition(240, 400);
    stage.scene().addChild(menu);
    // Two items 50 units wide with a gap of 20 take 120 in all, centred on the menu: -60 + 25 =
    // -35 and 60 - 25 = 35. On the screen that is x 205 and 275.
    EXPECT_EQ(left->getPosition(), Vec2(-35, 0));
    EXPECT_EQ(right->getPosition(), Vec2(35, 0));

    stage.engine->injectTouch(TouchPhase::Began, {205, 400});
    EXPECT_TRUE(left->isSelected());
    stage.engine->injectTouch(TouchPhase::Moved, {275, 400});
    EXPECT_FALSE(left->isSelected());
    EXPECT_TRUE(right->isSelected());
    stage.engine->injectTouch(TouchPhase::Ended, {275, 400});
    // Only the item under the finger at release fires, not the one first pressed.
    EXPECT_EQ(fired, "r");
}

TEST(Button, ClicksOnReleaseInsideAndGrowsWhilePressedWithoutAPressedPicture) {
    Stage stage;
    stage.putPicture("button.png", {100, 60}, 0xff0000ff);
    int clicks = 0;
    auto* button = create<Button>("button.png");
    button->setScale(0.5f);
    button->setPosition(100, 100);
    button->addClickEventListener([&](Widget&) { ++clicks; });
    stage.scene().addChild(button);

    stage.engine->injectTouch(TouchPhase::Began, {100, 100});
    // Growth is a tenth of the button's own scale, 0.5 * 1.1, and the release has to restore
    // exactly 0.5.
    EXPECT_FLOAT_EQ(button->getScale(), 0.55f);
    stage.engine->injectTouch(TouchPhase::Ended, {100, 100});
    EXPECT_FLOAT_EQ(button->getScale(), 0.5f);
    tap(stage, {100, 100}, {200, 200});
    // A disabled button neither clicks nor stays grown, so the count remains at the one click from
    // the first press.
    button->setEnabled(false);
    tap(stage, {100, 100}, {100, 100});
    EXPECT_FLOAT_EQ(button->getScale(), 0.5f);
    EXPECT_EQ(clicks, 1);
}

// A view 200 by 300 at (100, 100) over content 900 high, with one button near the content's top.
// The inner position therefore runs from -600 at the top to 0 at the bottom. The button's callback
// captures this fixture, so the object must stay where it was built.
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

    // The finger starts on the button but moves 50 units, so the view takes the touch and the
    // button must not fire; the content has to follow the finger nearly all the way.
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
    // At the bottom the button has moved 600 units up and out of the view, leaving black where it
    // was.
    fixture.scroller->scrollToPercentVertical(100, 0);
    EXPECT_EQ(fixture.scroller->getInnerPosition().y, 0);
    EXPECT_EQ(stage.colorAt({200, 350}), (Color{0, 0, 0}));

    // Dragged down past the top, it lets go and comes back.
    fixture.scroller->scrollToTop(0);
    drag(stage, {200, 300}, {200, 200}, 5);
    stage.frame();
    // Past the top edge while the bounce is under way; a second later it must be back at exactly
    // -600.
    EXPECT_LT(fixture.scroller->getInnerPosition().y, -600);
    stage.play(1);
    EXPECT_EQ(fixture.scroller->getInnerPosition().y, -600);
}

TEST(ScrollView, ShowsItsBarsWhileItMoves) {
    Stage stage;
    ScrollingFixture fixture(stage);
    fixture.scroller->setScrollBarColor({255, 255, 255});
    fixture.scroller->setScrollBarOpacity(255);
    // The bar runs down the right edge, a third of the view long, from the top.
    const Vec2 onBar{100 + 200 - 4, 100 + 300 - 50};
    EXPECT_EQ(stage.colorAt(onBar), (Color{0, 0, 0}));
    // The view is already at the top, yet a timed scroll still counts as movement and brings the
    // bar up.
    fixture.scroller->scrollToTop(0.2f);
    stage.play(0.1);
    stage.saveFrame("scroll-bars");
    EXPECT_EQ(stage.colorAt(onBar), (Color{255, 255, 255}));
    stage.play(2);
    EXPECT_EQ(stage.colorAt(onBar), (Color{0, 0, 0}));
    // Once the bars have faded the engine must come to rest, or it would go on drawing an
    // unchanged screen.
    EXPECT_TRUE(stage.engine->isAtRest());
}

TEST(ScrollView, AFlickCoastsAndTheWheelScrolls) {
    Stage stage;
    ScrollingFixture fixture(stage);
    // Twenty units a frame is fast enough to coast on after the release, by more than another 20
    // units.
    drag(stage, {200, 150}, {200, 210}, 3);
    const float released = fixture.scroller->getInnerPosition().y;
    stage.play(1);
    EXPECT_GT(fixture.scroller->getInnerPosition().y, released + 20);
    stage.play(3);
    EXPECT_FALSE(fixture.scroller->isMoving());

    fixture.scroller->scrollToTop(0);
    stage.engine->getEvents().wheel({200, 200}, -2);
    // Two notches move the content 80 units, 40 each, from -600 to -520. The second wheel event is
    // outside the view and changes nothing.
    EXPECT_EQ(fixture.scroller->getInnerPosition().y, -520);
    stage.engine->getEvents().wheel({20, 20}, -2);
    EXPECT_EQ(fixture.scroller->getInnerPosition().y, -520);
}

TEST(ListView, StacksItsItemsFromTheTopDown) {
    Stage stage;
    auto* list = create<ListView>();
    list->setContentSize({200, 100});
    list->setItemsMargin(10);
    for (int i = 0; i < 3; ++i) {
        auto* item = create<Layout>();
        item->setContentSize({200, 50});
        list->pushBackItem(item);
    }
    stage.scene().addChild(list);

    // Three items of 50 and two margins of 10 make 170. The view is 100 high, so showing the top
    // puts the inner container at 100 - 170 = -70.
    EXPECT_EQ(list->getInnerContainer()->getContentSize(), (Size{200, 170}));
    EXPECT_EQ(list->getInnerPosition(), Vec2(0, -70));
    const auto& items = list->getInnerContainer()->getChildren();
    // Counted from the bottom of the content: 170 - 50 = 120, then 120 - 10 - 50 = 60, then 0.
    EXPECT_EQ(items[0]->getPosition(), Vec2(0, 120));
    EXPECT_EQ(items[1]->getPosition(), Vec2(0, 60));
    EXPECT_EQ(items[2]->getPosition(), Vec2(0, 0));
}

TEST(PageView, SnapsTheNearestPageOrTheNextAfterAFlick) {
    Stage stage;
    auto* pages = create<PageView>();
    pages->setContentSize({400, 300});
    for (int i = 0; i < 3; ++i)
        pages->addPage(create<Layout>());
    stage.scene().addChild(pages);
    // No page has index 99, so a later 1 proves that the listener ran.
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
    // The 250 units dragged are over half of the 400-unit page, so the view settles on the second
    // page, one width to the left.
    EXPECT_EQ(pages->getInnerPosition().x, -400);
    // A short flick: the third.
    drag(stage, {300, 100}, {240, 100}, 2);
    stage.play(0.5);
    // Only 60 units, but at 30 a frame: speed turns the page here, where the slow drag of 120 did
    // not.
    EXPECT_EQ(pages->getCurrentPageIndex(), 2u);
    EXPECT_EQ(pages->getInnerPosition().x, -800);
}

TEST(PageView, CentresPagesThatKeepTheirOwnSize) {
    Stage stage;
    auto* pages = create<PageView>();
    pages->setContentSize({480, 300});
    pages->setKeepsPageSize(true);
    pages->setPageMargin(20);
    for (int i = 0; i < 3; ++i) {
        auto* page = create<Layout>();
        page->setContentSize({288, 200});
        pages->addPage(page);
    }
    stage.scene().addChild(pages);
    stage.frame();
    // The first page's centre, 144, is at the view's, 240.
    EXPECT_EQ(pages->getInnerPosition().x, 96);
    // The second page starts after the first and the margin, 288 + 20 = 308, and is centred in
    // height: (300 - 200) / 2 = 50.
    EXPECT_EQ(pages->getPage(1)->getPosition(), Vec2(308, 50));

    // Moved 180 to the left, the second page's centre is about 128 units from the view's and the
    // first's about 180, so the second is nearest.
    drag(stage, {300, 100}, {120, 100}, 30);
    stage.play(0.5);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1u);
    EXPECT_EQ(pages->getInnerPosition().x, 240 - (308 + 144));
    // With a duration of 0 the jump is immediate and can be read without playing a frame.
    pages->scrollToPage(2, 0);
    EXPECT_EQ(pages->getInnerPosition().x, 240 - (616 + 144));
}

} // namespace
} // namespace trove
