/*
 * Drives the engine's frame loop with SDL events and checks what comes out: touches, keys, pause
 * and quit events, timers and the number of frames run. Events are pushed onto SDL's own queue and
 * take effect when the stage runs its next frame, so a case pushes first, steps a frame and then
 * compares what its listeners wrote down.
 */
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "support/engine/Stage.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace trove {
namespace {

void push(SDL_Event event) {
    // SDL copies the event into its queue, so the local one may go away at once.
    SDL_PushEvent(&event);
}

SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    // Motion and button events keep their coordinates in different members of the SDL union, so
    // the type decides which are filled in.
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

TEST(Engine, WithoutGlSaysSoInOneLine) {
    const Sandbox sandbox;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EXPECT_FALSE(Engine::start());
    // Put back before the assertions, because ASSERT_EQ leaves the test on failure and later tests
    // would then inherit the driver without GL.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);

    ASSERT_EQ(sandbox.errors.size(), 1u);
    EXPECT_NE(sandbox.errors[0].find("OpenGL ES 2"), std::string::npos) << sandbox.errors[0];
}

TEST(Engine, AtRestTheLoopSleepsUntilSomethingComes) {
    Stage stage;
    stage.frame();
    std::thread waker([&stage] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // The call comes from another thread while the loop sleeps, so queueing a function must
        // wake it; otherwise run would not return.
        stage.engine->runOnEngineThread([&stage] { stage.engine->quit(); });
    });
    const long before = stage.engine->getFramesRun();
    stage.engine->run();
    // The thread uses the stage, so it has to finish before the stage is destroyed.
    waker.join();

    // Awake it would have run some 18 frames.
    EXPECT_LE(stage.engine->getFramesRun() - before, 3);
}

TEST(Engine, TheLeftMouseButtonIsAFingerAndEscapeIsTheBackKey) {
    Stage stage(PixelSize{240, 427});
    std::string heard;
    auto* touches = create<TouchListener>();
    touches->onBegan = [&](const Touch& touch) {
        // Returning true claims the touch, which is what brings the later move and end to this
        // listener.
        heard += "down " + std::to_string(int(touch.location.x)) + "," + std::to_string(int(touch.location.y)) + ";";
        return true;
    };
    touches->onMoved = [&](const Touch&) { heard += "move;"; };
    touches->onEnded = [&](const Touch&) { heard += "up;"; };
    stage.engine->getEvents().add(touches, -1);
    auto* keys = create<KeyListener>();
    keys->onPressed = [&](Key key) { heard += key == Key::Back ? "back;" : "key;"; };
    stage.engine->getEvents().add(keys, -1);

    // Half the design's pixels: the window's (60, 100) from the top is (120, 654) in design units.
    push(mouse(SDL_MOUSEMOTION, 10, 10));
    // The window is half the design size and counts y from the top: x is 60 * 2 = 120 and y is 854
    // - 100 * 2 = 654.
    push(mouse(SDL_MOUSEBUTTONDOWN, 60, 100));
    push(mouse(SDL_MOUSEMOTION, 70, 100));
    push(mouse(SDL_MOUSEBUTTONUP, 70, 100));
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    push(escape);
    stage.frame();

    // Only one move is heard: the motion before the button went down belongs to no touch.
    EXPECT_EQ(heard, "down 120,654;move;up;back;");
}

TEST(Engine, MinimisingPausesAndClosingEndsInGoodOrder) {
    Stage stage;
    std::string heard;
    EventDispatcher& events = stage.engine->getEvents();
    events.addCustom(Engine::kPaused, [&](CustomEvent&) { heard += "paused;"; });
    events.addCustom(Engine::kResumed, [&](CustomEvent&) { heard += "resumed;"; });
    events.addCustom(Engine::kQuitting, [&](CustomEvent&) { heard += "quitting;"; });
    struct Counter : Node {
        int updates = 0;
        void update(float) override { ++updates; }
    };
    auto* counter = create<Counter>();
    counter->scheduleUpdate();
    stage.scene().addChild(counter);

    push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    // A whole second passes while paused without a single update.
    stage.play(1);
    EXPECT_TRUE(stage.engine->isPaused());
    EXPECT_EQ(counter->updates, 0);
    push(windowEvent(SDL_WINDOWEVENT_RESTORED));
    stage.frame();
    // One frame after restoring brings exactly one update, so the paused time is not made up in
    // extra ones.
    EXPECT_EQ(counter->updates, 1);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    // A false return tells the caller to stop looping; the quitting event has been sent by then.
    EXPECT_FALSE(stage.engine->frame());
    EXPECT_EQ(heard, "paused;resumed;quitting;");
}

TEST(Engine, TimersRunAtTheirIntervalsAndMayStopThemselves) {
    Stage stage({480, 854}, {.language = "pl"});
    EXPECT_EQ(stage.engine->getLanguage(), "pl");
    const Ptr<Node> node = create<Node>();
    std::string calls;
    // Both timers are set before the node is in the scene. The first second of play must therefore
    // neither fire them nor count towards their intervals.
    node->schedule("tick", 0.25f, [&](float) { calls += 't'; });
    node->scheduleOnce("once", 0.6f, [&](float) {
        calls += 'o';
        node->unschedule("tick");
    });
    stage.play(1);
    EXPECT_EQ(calls, "");

    stage.scene().addChild(node);
    stage.play(1);
    // Ticks come at 0.25 and 0.5 s. The one-off at 0.6 s then cancels the tick, so those due at
    // 0.75 and 1 s never happen.
    EXPECT_EQ(calls, "tto");
}

} // namespace
} // namespace trove
