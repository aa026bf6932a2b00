/*
 * Checks the order and the timing of what happens to layers as a director pushes, pops and changes
 * them. Test layers and listeners write their callbacks into one shared journal, which the tests
 * compare as a single line of text for order, or query for the time of an entry. The stage is
 * played in small fixed steps, so expected times are sums of the layers' durations, give or take a
 * frame. Some tests drive a layer alone, without the director.
 */
#include "engine/actions/Actions.h"
#include "platform/Clock.h"
#include "support/engine/Stage.h"
#include "ui/views/ViewDirector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace trove {
namespace {

/// What happened to which layer, and when, in the order it happened.
struct Journal {
    struct Entry {
        double time;
        std::string what;
    };
    // Read when the journal is created; the times of all entries count from here.
    double start = Clock::seconds();
    std::vector<Entry> entries;

    void note(const std::string& what) { entries.push_back({Clock::seconds() - start, what}); }
    [[nodiscard]] std::string text() const {
        std::string all;
        for (const Entry& entry : entries)
            all += (all.empty() ? "" : " ") + entry.what;
        return all;
    }
    /// Seconds from the start to the first such entry; -1 if there is none.
    [[nodiscard]] double timeOf(const std::string& what) const {
        // Only the first match counts, so an event that repeats has to be looked up after a
        // clear().
        for (const Entry& entry : entries)
            if (entry.what == what)
                return entry.time;
        return -1;
    }
    // Keeps the start, so later times still include what was played before the clear: a pop at 0.1
    // s with a 0.3 s way out ends at 0.4.
    void clear() { entries.clear(); }
};

/// A layer that slides a child in and out over the given seconds (none queues no actions) and notes its hooks.
class TestLayer : public ViewLayer {
public:
    TestLayer(Journal& journal, std::string name, float in, float out)
        : journal(journal), name(std::move(name)), in(in), out(out) {
        content = create<Node>();
        addChild(content);
    }

    void onInit() override { note("init"); }
    void onTerm() override {
        // The only hook here that passes on to ViewLayer; the others just take its place.
        ViewLayer::onTerm();
        note("term");
    }
    void onFocus() override { note("focus"); }
    void onLostFocus() override { note("unfocus"); }
    void onInitAnimationIn() override {
        // The way in moves the content along x and the way out along y, so its position tells
        // afterwards how far each of them got.
        if (in > 0)
            addActionIn(targeted(content, moveBy(in, {100, 0})));
    }
    void onInitAnimationOut() override {
        if (out > 0)
            addActionOut(targeted(content, moveBy(out, {0, 100})));
        // Set even when it is 0, so that a layer without actions also adds no waiting time for
        // those after it.
        setOutDuration(out);
    }
    void onAnimationInStart() override { note("inStart"); }
    void onAnimationInEnd() override { note("inEnd"); }
    void onAnimationInStopped() override { note("inStopped"); }
    void onAnimationOutStart() override { note("outStart"); }
    void onAnimationOutEnd() override { note("outEnd"); }

    Node* content = nullptr;

private:
    void note(const std::string& what) { journal.note(name + "." + what); }

    Journal& journal;
    std::string name;
    float in;
    float out;
};

/// Notes what a layer tells its listeners.
class TestListener : public ViewLayerListener {
public:
    // Entries from here carry no layer name, which sets them apart from the layer's own, such as
    // "a.inEnd".
    explicit TestListener(Journal& journal) : journal(journal) {}

    void onAnimationStart(ViewLayer*) override { journal.note("start"); }
    void onAnimationEnd(ViewLayer*) override { journal.note("end"); }
    void onAnimationInStart(ViewLayer*) override { journal.note("in"); }
    void onAnimationInEnd(ViewLayer*) override { journal.note("inEnd"); }
    void onAnimationInStopped(ViewLayer*) override { journal.note("inStopped"); }
    void onAnimationOutStart(ViewLayer*) override { journal.note("out"); }
    void onAnimationOutEnd(ViewLayer*) override { journal.note("outEnd"); }

private:
    Journal& journal;
};

struct ViewStack : testing::Test {
    Stage stage;
    Journal journal;
    ViewDirector* director = nullptr;

    ViewStack() {
        director = create<ViewDirector>();
        stage.scene().addChild(director);
    }

    TestLayer* layer(const std::string& name, float in = 0.5f, float out = 0.3f) {
        // The result is a plain pointer. A test that does not hand the layer to the director at
        // once keeps it in a Ptr.
        return create<TestLayer>(journal, name, in, out);
    }
    /// Frames of a hundredth of a second, so that the journal's times read as the timings.
    void play(double seconds) { stage.play(seconds, 100); }
    // Looks at the director's children, not at its stack: a popped layer leaves the stack at once
    // but remains a child until its way out is over.
    [[nodiscard]] bool holds(Node* layer) const {
        const auto& children = director->getChildren();
        return std::find(children.begin(), children.end(), layer) != children.end();
    }
};

TEST_F(ViewStack, ALayerWithNothingToAnimateEndsAtOnceWithoutStarting) {
    Ptr<TestLayer> alone = layer("a", 0, 0);
    TestListener listener(journal);
    alone->addListener(&listener);
    alone->startAnimationIn(0.2f);
    // No frame has run, so the end is reported within the call, despite the delay of 0.2 s and
    // with no start before it. The layer's own hook comes first, then the listener's general end
    // and its specific one.
    EXPECT_EQ(journal.text(), "a.inEnd end inEnd");
    EXPECT_FALSE(alone->isAnimatingIn());
}

TEST_F(ViewStack, GoingOutDuringTheInAnimationStopsItFirst) {
    Ptr<TestLayer> both = layer("a");
    stage.scene().addChild(both);
    TestListener listener(journal);
    both->addListener(&listener);
    both->startAnimationIn(0);
    play(0.2);
    journal.clear();
    both->startAnimationOut(0);
    // The way in is fully closed before the way out opens. For the stop the layer's hook comes
    // before the listeners; for the start of the way out the listeners come first.
    EXPECT_EQ(journal.text(), "a.inStopped end inStopped start out a.outStart");
    EXPECT_EQ(both->getActionByTag(ViewLayer::kActionTagIn), nullptr);
    EXPECT_NE(both->getActionByTag(ViewLayer::kActionTagOut), nullptr);
    play(0.35);
    EXPECT_EQ(journal.timeOf("a.outEnd"), journal.timeOf("outEnd"));
    // 0.2 s of a 0.5 s slide over 100 units gives 40.
    EXPECT_NEAR(both->content->getPosition().x, 40, 1e-3) << "the slide in stopped where it was";
    EXPECT_NEAR(both->content->getPosition().y, 100, 1e-3);
}

TEST_F(ViewStack, GoingOutWithNothingToAnimateLetsTheInAnimationRunOn) {
    Ptr<TestLayer> inOnly = layer("a", 0.5f, 0);
    stage.scene().addChild(inOnly);
    inOnly->startAnimationIn(0);
    play(0.2);
    journal.clear();
    inOnly->startAnimationOut(0);
    // A way out without actions ends within the call and leaves the way in untouched, unlike one
    // that has something to animate. The slide then still finishes at 0.5 s, at its full 100
    // units.
    EXPECT_EQ(journal.text(), "a.outEnd");
    play(0.4);
    EXPECT_EQ(journal.text(), "a.outEnd a.inEnd");
    EXPECT_NEAR(inOnly->content->getPosition().x, 100, 1e-3);
}

TEST_F(ViewStack, APushTakesTheFocusAndAPopGivesItBack) {
    TestLayer* a = layer("a");
    TestLayer* b = layer("b");
    director->pushView(a, false);
    director->pushView(b, true);
    // The lower layer loses the focus before the new one is initialised. The push of a is not
    // animated, so it notes no start or end of a way in.
    EXPECT_EQ(journal.text(), "a.init a.focus a.unfocus b.init b.focus b.inStart");
    EXPECT_TRUE(b->isFocused());
    EXPECT_FALSE(a->isFocused());
    play(0.6);
    // The tolerance is one frame of 0.01 s and a little for rounding.
    EXPECT_NEAR(journal.timeOf("b.inEnd"), 0.5, 0.011);

    journal.clear();
    director->popView(true);
    EXPECT_EQ(director->getCurrentView(), a);
    EXPECT_TRUE(a->isFocused());
    EXPECT_TRUE(holds(b)) << "a popped layer stays until it has gone out";
    play(0.35);
    // The layer below has the focus again as soon as the way out starts, while b.term comes only
    // after b.outEnd.
    EXPECT_EQ(journal.text(), "b.unfocus b.outStart a.focus b.outEnd b.term");
    EXPECT_FALSE(holds(b));
}

TEST_F(ViewStack, APopDuringTheInAnimationStopsItAndGoesOut) {
    director->pushView(layer("a"), false);
    TestLayer* b = layer("b");
    director->pushView(b, true);
    play(0.1);
    journal.clear();
    director->popView(true);
    EXPECT_EQ(journal.text(), "b.unfocus b.inStopped b.outStart a.focus");
    play(0.35);
    // An interrupted way in reports that it stopped, never that it ended, so there is no such
    // entry.
    EXPECT_EQ(journal.timeOf("b.inEnd"), -1);
    EXPECT_NEAR(journal.timeOf("b.outEnd"), 0.4, 0.011);
    EXPECT_EQ(director->getLayerStack().size(), 1u);
    EXPECT_EQ(director->getChildren().size(), 1u);
}

TEST_F(ViewStack, TwoQuickPushesBothComeInAndTheLastHasTheFocus) {
    TestLayer* a = layer("a");
    director->pushView(a, true);
    play(0.2);
    TestLayer* b = layer("b");
    director->pushView(b, true);
    play(0.6);
    // Both slides run side by side: a started at 0 s and b at 0.2 s, which gives 0.5 and 0.7.
    EXPECT_NEAR(journal.timeOf("a.inEnd"), 0.5, 0.011);
    EXPECT_NEAR(journal.timeOf("b.inEnd"), 0.7, 0.011);
    EXPECT_EQ(director->getCurrentView(), b);
    EXPECT_TRUE(b->isFocused());
    EXPECT_FALSE(a->isFocused());

    journal.clear();
    // Emptied so that the count below covers the refused push alone.
    stage.errors.clear();
    director->pushView(b, true);
    EXPECT_EQ(journal.text(), "") << "a layer already stacked is refused";
    EXPECT_EQ(stage.errors.size(), 1u);
    EXPECT_EQ(director->getLayerStack().size(), 2u);
}

TEST_F(ViewStack, AChangeSendsTheOldLayersOutOneAfterAnother) {
    TestLayer* a = layer("a", 0.5f, 0.3f);
    TestLayer* b = layer("b", 0.5f, 0.21f);
    TestLayer* c = layer("c", 0.5f, 0.3f);
    director->pushView(a, false);
    director->pushView(b, false);
    journal.clear();
    director->changeView(c, true);
    // All of this is noted within the call, from the top layer down. The outStart of a and the
    // inStart of c come at once too, although their movements wait for the layers ahead of them.
    EXPECT_EQ(journal.text(), "b.unfocus b.outStart a.unfocus a.outStart c.init c.focus c.inStart");
    play(1.1);
    // The waits add up: b takes 0.21 s, a follows with 0.3 to reach 0.51, and c then needs 0.5
    // more, which makes 1.01.
    EXPECT_NEAR(journal.timeOf("b.outEnd"), 0.21, 0.011);
    EXPECT_NEAR(journal.timeOf("a.outEnd"), 0.51, 0.011) << "a waits for b's out-duration";
    EXPECT_NEAR(journal.timeOf("c.inEnd"), 1.01, 0.011) << "c comes in after 0.51 s";
    EXPECT_EQ(director->getChildren().size(), 1u);
    EXPECT_EQ(director->getCurrentView(), c);
}

TEST_F(ViewStack, AChangeToNothingEmptiesTheStack) {
    director->pushView(layer("a", 0.5f, 0.3f), false);
    director->pushView(layer("b", 0.5f, 0.2f), false);
    director->changeView(nullptr, true);
    EXPECT_EQ(director->getCurrentView(), nullptr);
    play(0.6);
    // The upper layer goes first, so a ends at 0.2 + 0.3 = 0.5.
    EXPECT_NEAR(journal.timeOf("a.outEnd"), 0.5, 0.011);
    EXPECT_TRUE(director->getChildren().empty());

    director->pushView(layer("c"), false);
    // Without animation the children are gone when the call returns; no frame has to run.
    director->changeView(nullptr, false);
    EXPECT_TRUE(director->getChildren().empty());
}

TEST_F(ViewStack, ALayerPreparedBehindGoesUnderTheOldBottom) {
    TestLayer* old = layer("old");
    director->pushView(old, false);
    TestLayer* behind = layer("behind");
    // Has to be set before the change, when the director picks the layer's place among its
    // children.
    behind->setInsertOnTop(false);
    director->changeView(behind, true);
    EXPECT_EQ(behind->getLocalZOrder(), -1);
    EXPECT_EQ(director->getChildren().front(), behind);
}

TEST_F(ViewStack, ReplacedLayersThatStayAreClearedOnceTheClearingLayerIsIn) {
    TestLayer* stays = layer("stays", 0.5f, 0.2f);
    stays->setStayUntilCleared(true);
    director->pushView(stays, false);
    TestLayer* curtain = layer("curtain", 0.6f, 0.3f);
    curtain->setClearPoppedOnInEnd(true);
    director->changeView(curtain, true);
    // stays is out at 0.2 s but remains a child. The curtain starts then and is in at 0.2 + 0.6 =
    // 0.8 s, which is when stays gets its term; the second play runs on to 0.9 s.
    play(0.3);
    EXPECT_NEAR(journal.timeOf("stays.outEnd"), 0.2, 0.011);
    EXPECT_TRUE(holds(stays)) << "it stays under the curtain";
    play(0.6);
    EXPECT_FALSE(holds(stays)) << "the curtain has closed";
    EXPECT_NEAR(journal.timeOf("stays.term"), 0.8, 0.011);

    // One that does not stay goes at its own out-end, even under a clearing layer.
    TestLayer* goes = layer("goes", 0.5f, 0.2f);
    director->changeView(goes, false);
    TestLayer* next = layer("next", 0.6f, 0.3f);
    next->setClearPoppedOnInEnd(true);
    director->changeView(next, true);
    // At 0.3 s next is still coming in and has cleared nothing, so goes must have left by itself
    // at the end of its 0.2 s.
    play(0.3);
    EXPECT_FALSE(holds(goes));
}

TEST_F(ViewStack, ALayerThatPopsItselfWhenItHasComeInIsCleanlyGone) {
    struct SelfPopping : TestLayer {
        using TestLayer::TestLayer;
        // Has to be set before the push, as the hook uses it when the way in ends.
        ViewDirector* director = nullptr;
        void onAnimationInEnd() override {
            TestLayer::onAnimationInEnd();
            // Removes the layer from within its own callback, while the action that led here is
            // still being handled.
            director->popView(false);
        }
    };
    auto* popping = create<SelfPopping>(journal, "p", 0.2f, 0.2f);
    popping->director = director;
    director->pushView(popping, true);
    play(0.3);
    // The pop is not animated, so p.term follows p.unfocus with no entries for a way out.
    EXPECT_EQ(journal.text(), "p.init p.focus p.inStart p.inEnd p.unfocus p.term");
    EXPECT_TRUE(director->getChildren().empty());
    // Further frames after the removal bring out anything that still tries to reach the layer.
    play(0.1);
}

} // namespace
} // namespace trove
