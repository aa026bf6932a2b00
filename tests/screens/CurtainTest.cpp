/*
 * Plays the passage from the main menu to the world chooser and looks at it from outside. A
 * journal listens to the game's event bus and to the controller's state changes, and stamps what
 * it hears with the time since its own construction, so it has to be made right before the passage
 * begins. The first test compares those times with the expected ones; the second presses the back
 * key in mid-passage and looks through the recorded states for the exit question.
 */
#include "Launch.h"
#include "app/state/CustomEventType.h"
#include "model/game/CustomEventListener.h"
#include "model/game/CustomEventsManager.h"
#include "model/game/Game.h"
#include "screens/ViewStateLoading.h"
#include "screens/choose/ViewStateChooseWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trove {
namespace {

/// The events of the game's bus and the changes of state, each with the seconds since the journal began.
class Journal : public CustomEventListener, public StateListener {
public:
    explicit Journal(Launch& game) : game(game), start(Clock::seconds()) {
        game.controller.getGame()->getCustomEventsManager()->addListener(this);
        game.controller.addListener(this);
    }
    // A journal is declared after its Launch, so it is destroyed first, while the event bus and
    // the controller it unregisters from still exist.
    ~Journal() override {
        game.controller.getGame()->getCustomEventsManager()->removeListener(this);
        game.controller.removeListener(this);
    }
    void onEvent(CustomEventType type, int) override { note("event " + std::to_string(type)); }
    void onStateChanged() override { note("state " + std::to_string(game.controller.getCurrentState())); }
    void onStatePushed() override {}
    void onStatePopped() override {}

    /// When it first happened; -1 if it did not.
    [[nodiscard]] double when(const std::string& what) const {
        // Entries are appended as time passes, so the first match is also the earliest.
        for (const auto& [time, entry] : entries)
            if (entry == what)
                return time;
        return -1;
    }
    [[nodiscard]] int count(const std::string& what) const {
        int found = 0;
        for (const auto& entry : entries)
            found += entry.second == what;
        return found;
    }

private:
    void note(const std::string& what) { entries.emplace_back(Clock::seconds() - start, what); }

    Launch& game;
    double start;
    std::vector<std::pair<double, std::string>> entries;
};

std::string event(CustomEventType type) {
    return "event " + std::to_string(type);
}

std::string state(State value) {
    return "state " + std::to_string(value);
}

TEST(Curtain, OnePassageKeepsItsTimes) {
    Launch game;
    game.reachMainMenu();
    Journal journal(game);
    game.controller.doLoadingChooseWorld();
    ViewState* prepared = nullptr;
    ASSERT_TRUE(game.playUntil([&] {
        // The curtain is asked on every frame until it has a prepared view. The pointer is kept
        // because the curtain is gone by the time of the comparison.
        if (auto* curtain = game.top<ViewStateLoading>(); curtain && !prepared)
            prepared = curtain->getPreparedView();
        return game.settledOn(StateChooseWorld);
    }));

    // d is the main menu's out-duration, 0.21 s; a frame is 1/60 s.
    constexpr double d = 0.21;
    // The extra microsecond absorbs rounding. The allowance grows by a frame from check to check,
    // as lateness adds up: the opening is due at 1.81 s, give or take four frames.
    constexpr double frame = 1.0 / 60 + 1e-6;
    EXPECT_NEAR(journal.when(event(EventCurtainClosed)), d + 0.3, frame);
    EXPECT_NEAR(journal.when(event(EventMusicMenu)), d + 0.8, 2 * frame);
    EXPECT_NEAR(journal.when(state(StateChooseWorld)), d + 1.3, 3 * frame);
    EXPECT_NEAR(journal.when(event(EventCurtainOpened)), d + 1.6, 4 * frame);
    EXPECT_EQ(journal.count(event(EventCurtainOpened)), 1);
    EXPECT_EQ(prepared, game.top<ViewStateChooseWorld>()) << "the screen built ahead is the one shown";
}

TEST(Curtain, SwallowsTheBackKeyWhileItIsShown) {
    Launch game;
    game.reachMainMenu();
    game.controller.doLoadingChooseWorld();
    // 0.6 s lies between the closing at 0.51 s and the end of the opening at 1.81 s.
    game.play(0.6);
    ASSERT_NE(game.top<ViewStateLoading>(), nullptr);
    game.pressBack();
    ASSERT_TRUE(game.playUntil([&] { return game.settledOn(StateChooseWorld); }));
    EXPECT_EQ(std::count(game.states.begin(), game.states.end(), StateDialogConfirmationExitGame), 0);
}

} // namespace
} // namespace trove
