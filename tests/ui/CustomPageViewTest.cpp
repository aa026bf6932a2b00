/*
 * Puts four coloured pages, narrower than their view, into a CustomPageView and checks where they
 * come to rest, by position and by pixel colour. The fixture builds the view and counts page
 * turns; its drag plays a whole gesture through the engine's touch input.
 */
#include "ui/CustomPageView.h"

#include "support/engine/Stage.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

using Color = std::array<int, 3>;

struct Pages : testing::Test {
    static constexpr Rgb kColors[] = {{200, 40, 40}, {40, 200, 40}, {40, 40, 200}, {200, 200, 40}};
    Stage stage;
    CustomPageView* view = nullptr;
    int turns = 0;

    Pages() {
        view = create<CustomPageView>();
        view->setContentSize({480, 400});
        view->setPosition(0, 200);
        view->setPageMargin(10);
        for (const Rgb color : kColors) {
            auto* page = create<Layout>();
            page->setBackgroundColor(color);
            page->setContentSize({288, 400}); // 0.6 of the view
            view->addPage(page);
        }
        view->setPageTurnListener([this](PageView&) { ++turns; });
        stage.scene().addChild(view);
        stage.frame();
    }

    /// Where the middle of a page is, across the screen.
    float middleOf(std::size_t page) const { return view->getPage(page)->convertToWorldSpace({144, 200}).x; }

    /// A finger drags across the view by dx over the given seconds, then lifts; the view settles.
    void drag(float dx, double seconds) {
        // The view reaches from y = 200 to 600, so the finger starts in its middle.
        Vec2 at{240, 400};
        stage.engine->injectTouch(TouchPhase::Began, at);
        const int steps = 10;
        // Time passes before each move, so the finger has a real pace: -60 in 0.1 s is 600 units a
        // second to the left.
        for (int i = 0; i < steps; ++i) {
            stage.frame(seconds / steps);
            at.x += dx / steps;
            stage.engine->injectTouch(TouchPhase::Moved, at);
        }
        stage.engine->injectTouch(TouchPhase::Ended, at);
        stage.play(1);
    }
};

TEST_F(Pages, PagesKeepTheirWidthAndTheNeighboursShowAtTheSides) {
    EXPECT_EQ(view->getPage(1)->getContentSize(), (Size{288, 400}));
    EXPECT_FLOAT_EQ(middleOf(0), 240) << "the first page starts in the middle";
    EXPECT_FLOAT_EQ(middleOf(1), 240 + 288 + 10);
    stage.saveFrame("custom-page-view-first");
    // The first page covers x from 96 to 384 and the next begins at 394, after the margin of 10.
    // So 470 lies on the second page, and 50 on the bare background.
    EXPECT_EQ(stage.colorAt({240, 400}), (Color{200, 40, 40}));
    EXPECT_EQ(stage.colorAt({470, 400}), (Color{40, 200, 40})) << "the next page shows at the right";
    EXPECT_EQ(stage.colorAt({50, 400}), (Color{0, 0, 0}));

    view->scrollToPage(2, 0);
    stage.frame();
    EXPECT_FLOAT_EQ(middleOf(2), 240);
    EXPECT_EQ(stage.colorAt({10, 400}), (Color{40, 200, 40}));
    EXPECT_EQ(stage.colorAt({470, 400}), (Color{200, 200, 40}));
    view->scrollToPage(3, 0);
    EXPECT_FLOAT_EQ(middleOf(3), 240) << "the last page comes to the middle too";
}

TEST_F(Pages, AReleasedDragSnapsTheNearestPageToTheMiddle) {
    struct Case {
        float dx;
        double seconds;
        std::size_t page;
    };
    // Each drag starts from the page where the last one ended. Pages are 298 apart, so a slow drag
    // has to pass 149 to turn: -100 falls back and -200 turns. The quick drags of -60 and 80 turn
    // a page although they are shorter, and the 900 at the end stops at the first page.
    for (const Case c : {Case{-100, 1, 0}, Case{-200, 1, 1}, Case{-400, 2, 2}, Case{-60, 0.1, 3}, Case{300, 1.5, 2},
                         Case{80, 0.1, 1}, Case{900, 3, 0}}) {
        drag(c.dx, c.seconds);
        EXPECT_EQ(view->getCurrentPageIndex(), c.page) << c.dx << " in " << c.seconds << " s";
        EXPECT_NEAR(middleOf(c.page), 240, 0.01) << c.dx;
    }
    stage.saveFrame("custom-page-view-snapped");
    // Seven drags make six turns, because the first one returns to the page it left.
    EXPECT_EQ(turns, 6);
}

} // namespace
} // namespace trove
