/*
 * Checks who hears a touch, key or custom event, in what order, and what happens when listeners go
 * away or claim it for themselves. Listeners append letters to a shared string, so one comparison
 * covers both order and absence. Input is injected straight into the engine, without SDL events.
 * The last case covers functions queued from another thread.
 */
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "support/engine/Stage.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace trove {
namespace {

// Logs the small letter when a touch begins, the capital when it ends and a tilde with the letter
// when it is cancelled. The string is held by reference and must outlive the listener, while name
// and claims are copied.
TouchListener* touchListener(std::string& heard, char name, bool claims, bool swallows = false) {
    auto* listener = create<TouchListener>();
    listener->onBegan = [&heard, name, claims](const Touch&) {
        heard += name;
        return claims;
    };
    listener->onEnded = [&heard, name](const Touch&) { heard += static_cast<char>(std::toupper(name)); };
    listener->onCancelled = [&heard, name](const Touch&) {
        heard += '~';
        heard += name;
    };
    listener->swallowsTouches = swallows;
    return listener;
}

TEST(Events, NegativePrioritiesThenNodesFromTheTopThenPositivePriorities) {
    Stage stage;
    EventDispatcher& events = stage.engine->getEvents();
    std::string heard;
    auto* low = create<Node>();
    auto* high = create<Node>();
    auto* hidden = create<Node>();
    stage.scene().addChild(high, 2);
    stage.scene().addChild(low, 1);
    stage.scene().addChild(hidden, 3);
    hidden->setVisible(false);
    // Added out of order on purpose, so the result can come only from priority and node order.
    events.add(touchListener(heard, 'p', true), 5);
    events.add(touchListener(heard, 'l', true), low);
    events.add(touchListener(heard, 'h', false), high);
    events.add(touchListener(heard, 'x', true), hidden);
    events.add(touchListener(heard, 'n', true), -3);
    events.add(touchListener(heard, 'm', true), -7);

    stage.engine->injectTouch(TouchPhase::Began, {10, 10});
    stage.engine->injectTouch(TouchPhase::Ended, {10, 10});
    // Beginning runs -7, -3, the node at 2, the node at 1, then 5. The hidden node hears nothing,
    // and h did not claim the touch, so it gets no ending.
    EXPECT_EQ(heard, "mnhlpMNLP");
}

TEST(Events, ASwallowedTouchGoesNoFurtherAndATakenOverOneIsCancelledForTheOthers) {
    Stage stage;
    EventDispatcher& events = stage.engine->getEvents();
    std::string heard;
    auto* button = touchListener(heard, 'b', true);
    auto* scroller = touchListener(heard, 's', true);
    events.add(button, -2);
    events.add(scroller, -1);
    events.add(touchListener(heard, 'z', true), 1);
    // Set after the listener was added, so the flag has to be read when a touch arrives.
    scroller->swallowsTouches = true;
    // Taking over during the move cancels the touch for b, which had claimed it first, and leaves
    // s as the only one to hear the end.
    scroller->onMoved = [&](const Touch&) { events.takeOverTouch(scroller); };

    stage.engine->injectTouch(TouchPhase::Began, {10, 10});
    stage.engine->injectTouch(TouchPhase::Moved, {10, 40});
    stage.engine->injectTouch(TouchPhase::Ended, {10, 40});
    EXPECT_EQ(heard, "bs~bS");
}

TEST(Events, ListenersMayRemoveThemselvesAndOthersWhileTheyHear) {
    Stage stage;
    EventDispatcher& events = stage.engine->getEvents();
    std::string heard;
    // Declared ahead of the first listener, whose callback captures it by reference and reads it
    // only once the event is sent.
    CustomListener* second = nullptr;
    CustomListener* first = events.addCustom("tick", [&](CustomEvent&) {
        heard += 'a';
        events.remove(first);
        events.remove(second);
    });
    second = events.addCustom("tick", [&](CustomEvent&) { heard += 'b'; });
    events.addCustom("tick", [&](CustomEvent& event) {
        heard += 'c';
        event.stop();
    });
    events.addCustom("tick", [&](CustomEvent&) { heard += 'd'; });
    events.addCustom("other", [&](CustomEvent&) { heard += 'o'; });
    stage.frame();

    events.dispatchCustom("tick");
    events.dispatchCustom("tick");
    // In the first round a removes itself and b before b has its turn, and c stops the event
    // before d. In the second round only c is left to answer.
    EXPECT_EQ(heard, "acc");
}

TEST(Events, ANodesListenersGoWithIt) {
    Stage stage;
    EventDispatcher& events = stage.engine->getEvents();
    int pressed = 0;
    auto* node = create<Node>();
    stage.scene().addChild(node);
    auto* keys = create<KeyListener>();
    keys->onPressed = [&](Key key) { pressed += key == Key::Back; };
    events.add(keys, node);
    stage.engine->injectKey(Key::Back);
    node->removeFromParent();
    // Pressed again before a frame has run: the listener must already be deaf, not merely waiting
    // to be cleaned up.
    stage.engine->injectKey(Key::Back);
    stage.frame();
    stage.engine->injectKey(Key::Back);

    EXPECT_EQ(pressed, 1);
}

TEST(Events, QueuedFunctionsRunOnTheEngineThreadInTheNextFrame) {
    Stage stage;
    std::vector<int> ran;
    // Joining the thread first means all three functions are queued by the check below, so an
    // empty list proves none ran on the calling thread. The vector needs no lock, as only the
    // engine's thread fills it.
    std::thread([&] {
        for (int i = 0; i < 3; ++i)
            stage.engine->runOnEngineThread([&ran, i] { ran.push_back(i); });
    }).join();
    EXPECT_TRUE(ran.empty());
    stage.frame();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
}

} // namespace
} // namespace trove
