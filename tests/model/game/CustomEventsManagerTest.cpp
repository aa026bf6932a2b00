/*
 * Checks whom the event bus calls, in what order, and what happens when its list changes in the
 * middle of a dispatch. Recorders write each call into one shared string, so a single comparison
 * covers both order and values. Their optional reactions change the bus from inside a call.
 */
#include "model/game/CustomEventsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace trove {
namespace {

// The bus never looks at the values; the application names them.
constexpr auto TestEventA = static_cast<CustomEventType>(1);
constexpr auto TestEventB = static_cast<CustomEventType>(2);

// Writes its name and the event into a shared journal, then runs an optional reaction.
struct Recorder : CustomEventListener {
    // The journal is held by reference, so it has to outlive the recorder.
    Recorder(std::string name, std::string& journal) : name(std::move(name)), journal(journal) {}

    void onEvent(CustomEventType type, int value) override {
        journal += name + std::to_string(static_cast<int>(type)) + ":" + std::to_string(value) + " ";
        // The entry is written before the reaction runs, so a listener that removes itself still
        // shows up for the current event.
        if (reaction)
            reaction();
    }

    std::string name;
    std::string& journal;
    std::function<void()> reaction;
};

TEST(CustomEventsManager, CallsEveryEntryInOrderWithTheValue) {
    std::string journal;
    CustomEventsManager bus;
    bus.dispatch(TestEventA, 0);
    EXPECT_EQ(journal, "");

    Recorder a("a", journal), b("b", journal);
    bus.addListener(&a);
    bus.addListener(&b);
    // Adding a listener twice gives it two entries, and it is called once for each.
    bus.addListener(&a);
    bus.dispatch(TestEventB, 7);
    EXPECT_EQ(journal, "a2:7 b2:7 a2:7 ");

    journal.clear();
    // One removal drops both entries of a, leaving b alone.
    bus.removeListener(&a);
    bus.dispatch(TestEventA, 0);
    EXPECT_EQ(journal, "b1:0 ");

    journal.clear();
    bus.removeAllListeners();
    bus.dispatch(TestEventA, 0);
    EXPECT_EQ(journal, "");
}

TEST(CustomEventsManager, ChangesDuringADispatchTakeEffectAtOnce) {
    std::string journal;
    CustomEventsManager bus;
    Recorder first("first", journal), second("second", journal), third("third", journal), late("late", journal);
    bus.addListener(&first);
    bus.addListener(&second);
    bus.addListener(&third);

    // The first one removes itself and the third, and brings in a newcomer, all within one event.
    first.reaction = [&] {
        bus.removeListener(&first);
        bus.removeListener(&third);
        // The newcomer is appended behind second and is still reached by the running dispatch,
        // while third, already removed, is skipped.
        bus.addListener(&late);
    };
    bus.dispatch(TestEventA, 3);
    EXPECT_EQ(journal, "first1:3 second1:3 late1:3 ");

    journal.clear();
    bus.dispatch(TestEventB, 4);
    EXPECT_EQ(journal, "second2:4 late2:4 ");
}

TEST(CustomEventsManager, AListenerMayEmptyTheBusWhileItIsCalled) {
    std::string journal;
    CustomEventsManager bus;
    Recorder a("a", journal), b("b", journal);
    a.reaction = [&] { bus.removeAllListeners(); };
    bus.addListener(&a);
    bus.addListener(&b);
    bus.dispatch(TestEventA, 0);
    // The first dispatch stops after a, so b is never called; the second finds an empty bus.
    bus.dispatch(TestEventA, 0);
    EXPECT_EQ(journal, "a1:0 ");
}

} // namespace
} // namespace trove
