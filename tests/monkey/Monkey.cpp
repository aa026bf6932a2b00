/*
 * Plays the game with random inputs and gathers every fault it meets. run() launches the game and
 * gives one input after another; after each it measures the scene and collects logged errors, and
 * at intervals returnToMenu() has to find the main menu, where the stores are checked. AdNetwork
 * stands in for the activity and sends its callbacks from another thread, which must be joined
 * before the application is taken down. A fault ends the run, and its report may carry the trail
 * of the last inputs.
 */
#include "Monkey.h"

#include "app/controller/GameController.h"
#include "app/state/ViewState.h"
#include "board/FieldSprite.h"
#include "dialogs/DialogViewConfirmation.h"
#include "engine/Engine.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/Widget.h"
#include "model/game/Game.h"
#include "model/progress/Player.h"
#include "model/store/Storage.h"
#include "model/store/StorageConfig.h"
#include "model/store/StoragePoints.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/activity/Activity.h"
#include "platform/activity/AdHelper.h"
#include "screens/ViewStateManager.h"
#include "screens/loader/ViewStateLoader.h"
#include "screens/menu/ViewStateMainMenu.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <thread>

namespace trove {

/// The ad network behind the activity, as a phone has it: it answers whether ads are ready as the monkey sets it,
/// and answers every show and load with the callbacks a network sends, from a thread of its own and some frames
/// later. It also sends callbacks that nobody asked for.
class AdNetwork final : public Activity {
public:
    using Callback = std::function<void()>;

    explicit AdNetwork(std::uint32_t seed) : random(seed) {}
    // Destroying a thread that is still joinable would end the program.
    ~AdNetwork() override { join(); }
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    // Only queues the callbacks that a request leads to; none runs before send(). The order of
    // queueing is the order in which the game receives them.
    void call(std::string_view method) override {
        const std::lock_guard guard(lock);
        if (method == "initAds") {
            pending.emplace_back(chance(4) ? AdHelper::initializationFailed : AdHelper::initialized);
        } else if (method == "showInterstitialAd") {
            // One show in six fails, and then neither a payment nor a dismissal follows.
            if (chance(6)) {
                pending.emplace_back(AdHelper::interstitialFailedToShow);
            } else {
                pending.emplace_back(AdHelper::interstitialShown);
                pending.emplace_back([] { AdHelper::adPaidInterstitial(12, "EUR"); });
                pending.emplace_back(AdHelper::interstitialDismissed);
            }
        } else if (method == "showRewardedVideo") {
            if (chance(6)) {
                pending.emplace_back(AdHelper::rewardVideoFailedToShow);
            } else {
                pending.emplace_back(AdHelper::rewardVideoShown);
                // In one of three videos shown, the dismissal comes without a reward before it.
                if (!chance(3))
                    pending.emplace_back(AdHelper::rewardVideoGranted);
                pending.emplace_back(AdHelper::rewardVideoDismissed);
            }
        } else if (method == "loadRewardedVideo") {
            pending.emplace_back(AdHelper::rewardVideoLoading);
            pending.emplace_back(chance(4) ? AdHelper::rewardVideoFailedToLoad : AdHelper::rewardVideoLoaded);
        }
    }
    void call(std::string_view /*method*/, std::span<const int> /*numbers*/) override {}
    void call(std::string_view /*method*/, const std::string& /*text*/) override {}
    bool ask(std::string_view method) override { return askNumber(method) != 0; }
    // Answers 0, and so false through ask(), for a question that shuffleAnswers() has not set.
    int askNumber(std::string_view method) override {
        const std::lock_guard guard(lock);
        const auto found = answers.find(method);
        return found == answers.end() ? 0 : found->second;
    }

    /// Ready or not: each answer is drawn anew.
    void shuffleAnswers() {
        // The answers are drawn independently, so they may contradict each other: a video can be
        // ready and failed at once, or a banner shown with height 0. The game has to bear that.
        const std::lock_guard guard(lock);
        for (const char* question : {"isInterstitialReady", "isInterstitialFailed", "isRewardedVideoReady",
                                     "isRewardedVideoLoading", "isRewardedVideoFailed", "isBannerAdShown"})
            answers[question] = chance(2) ? 1 : 0;
        answers["getBannerHeight"] = chance(2) ? 0 : 50;
    }

    /// Sends what is owed, and a few callbacks out of the blue, from another thread that runs beside the frames.
    void send(int strays) {
        // Waits for the previous batch, so that batches never overlap. Assigning to a thread that
        // is still joinable would also end the program.
        join();
        std::vector<Callback> callbacks;
        {
            // Held only while the batch is put together. A callback may lead the game back into
            // call(), which takes the same lock; holding it while the callbacks run could block
            // both threads.
            const std::lock_guard guard(lock);
            // Leaves the queue empty, so each callback is sent once. Requests made while this
            // batch runs wait for the next send().
            callbacks.swap(pending);
            for (int stray = 0; stray < strays; ++stray)
                callbacks.push_back(anyCallback());
        }
        sender = std::thread([callbacks = std::move(callbacks)] {
            for (const Callback& callback : callbacks) {
                callback();
                // Gives the game's frames a chance to run between two callbacks.
                std::this_thread::yield();
            }
        });
    }

    /// Every callback owed has been sent.
    void flush() {
        send(0);
        join();
    }

    void join() {
        if (sender.joinable())
            sender.join();
    }

private:
    /// One in so many.
    bool chance(int odds) { return std::uniform_int_distribution(1, odds)(random) == 1; }

    // Draws from the shared generator, so the caller must hold the lock, as send() does.
    Callback anyCallback() {
        // Among the plain callbacks are two payments with extreme values: -1 with an empty
        // currency, and the largest int with a text of 300 characters.
        static const Callback kAll[] = {
            AdHelper::initialized,
            AdHelper::initializationFailed,
            AdHelper::rewardVideoGranted,
            AdHelper::rewardVideoLoading,
            AdHelper::rewardVideoLoaded,
            AdHelper::rewardVideoFailedToLoad,
            AdHelper::rewardVideoShown,
            AdHelper::rewardVideoFailedToShow,
            AdHelper::rewardVideoDismissed,
            AdHelper::interstitialShown,
            AdHelper::interstitialFailedToShow,
            AdHelper::interstitialDismissed,
            [] { AdHelper::adPaidBanner(-1, ""); },
            [] { AdHelper::adPaidRewarded(2147483647, std::string(300, 'x')); },
        };
        return kAll[std::uniform_int_distribution<std::size_t>(0, std::size(kAll) - 1)(random)];
    }

    // Guards the generator, the answers and the queue, which the frames and the sending thread can
    // both reach. The thread object itself is not covered by it.
    std::mutex lock;
    std::mt19937 random;
    std::map<std::string, int, std::less<>> answers;
    std::vector<Callback> pending;
    std::thread sender;
};

namespace {

/// The layer on top of the view stack, if it is a screen or a dialog.
ViewState* topLayer(const Playthrough& player) {
    // Null without a view manager, and also when the current view is neither screen nor dialog,
    // because the cast then fails.
    const auto* manager = player.find<ViewStateManager>();
    return manager ? dynamic_cast<ViewState*>(manager->getCurrentView()) : nullptr;
}

} // namespace

Monkey::Monkey(std::uint32_t seed, int drawnOneIn) : random(seed), drawnOneIn(drawnOneIn) {
    // Our network answers the game in place of the player's scripted activity.
    auto installed = std::make_unique<AdNetwork>(seed + 1);
    // Taken before the move below, which leaves `installed` empty.
    network.reset(installed.get());
    (void)Activity::install(std::move(installed));
}

// The order matters: callbacks still running need the application, so the thread is joined first.
// Releasing the pointer at the end, instead of letting it delete, keeps the network from being
// destroyed twice.
Monkey::~Monkey() {
    network->join();
    player.application.reset();
    // The activity owns the network; the player's own activity takes it down at the end.
    (void)network.release();
}

// Returns true if no fault was found. The loop stops at the first one, so the figures describe the
// run up to that point.
bool Monkey::run(long inputs, const std::function<void(const MonkeyFigures&)>& progress) {
    launch();
    for (long input = 1; input <= inputs && figures.faults.empty(); ++input) {
        give();
        ++figures.inputs;
        if (const ViewState* top = topLayer(player))
            ++figures.shown[top->getStateId()];
        if (player.application) {
            const std::size_t nodes = nodeCount();
            figures.mostNodesAnywhere = std::max(figures.mostNodesAnywhere, nodes);
            if (nodes > kMostNodes)
                fault(concat("the scene grew to ", nodes, " nodes"));
        }
        // Called after each input, so that messages are counted while the sandbox holds few of
        // them.
        noteErrors();
        if (input % kInputsPerReturn == 0 && !returnToMenu())
            break;
        if (progress && input % kInputsPerProgress == 0)
            progress(figures);
    }
    // A last return, so that the stores are checked even when the number of inputs is no multiple
    // of kInputsPerReturn.
    if (figures.faults.empty())
        (void)returnToMenu();
    // Sends what is still owed and waits for it, so that errors logged by those callbacks are
    // noted as well.
    network->flush();
    noteErrors();
    return figures.faults.empty();
}

// Takes down a running game and starts a new one on the same save files. The sending thread is
// joined before the application goes.
void Monkey::launch() {
    network->join();
    network->shuffleAnswers();
    player.application.reset();
    // Listed before the start, because the game may write files of its own once it runs.
    // checkStores() expects only the files found here to have been read.
    foundAtLaunch.clear();
    for (const char* name : {"UserData.dat", "UserConfig.dat", "UserData2.dat"})
        if (Files::exists(Files::getWritableFolder() + name))
            foundAtLaunch.emplace_back(name);
    // A failed start is left as a fault, which ends the loop in run(), and is not counted as a
    // launch.
    if (!player.launch()) {
        figures.faults.emplace_back("the game does not start");
        return;
    }
    ++figures.launches;
}

// Called by returnToMenu() once the main menu is reached. A store without a file at launch may be
// unloaded, as on a first run.
void Monkey::checkStores() {
    // Loaded by now: every store whose file was there at launch has read it, and none was found damaged.
    for (const StorageBase* store :
         {static_cast<StorageBase*>(Storage::getInstance()), static_cast<StorageBase*>(StorageConfig::getInstance()),
          static_cast<StorageBase*>(StoragePoints::getInstance())})
        if (std::find(foundAtLaunch.begin(), foundAtLaunch.end(), store->getFileName()) != foundAtLaunch.end() &&
            !store->isLoaded())
            figures.faults.push_back("the store " + store->getFileName() + " was not read");
    // Moves the newest messages into the figures first, since the loop below looks only there.
    noteErrors();
    // A message that starts with "Cannot" is a fault; others are merely counted.
    for (const auto& [error, times] : figures.errors)
        if (error.starts_with("Cannot"))
            figures.faults.push_back("the game logged: " + error);
}

// Gives one random input, plays a few frames and starts the game again if it ended. Each branch
// calls count() before it acts, so the trail names the layer that the input met.
void Monkey::give() {
    // How often each input comes, out of 10000.
    const int roll = std::uniform_int_distribution(0, 9999)(random);
    Engine& engine = *player.application->getEngine();
    // Drawing is switched for the input as a whole, not for single frames.
    engine.setDrawing(chance(drawnOneIn));
    const ViewState* top = topLayer(player);
    // With a board in play, half of the inputs come here and ignore the roll. Random taps alone
    // would seldom get far in a level.
    if (top && top->getStateId() == StatePlay && player.board() && chance(2)) {
        // Now and then the player knows what to do: the tutorial's hint, or the level's written next move.
        count("a good move");
        const auto moves = player.solution();
        // The count of moves made is the index of the next one: after 3 moves, moves[3] follows.
        // Past the end of the solution nothing is tapped.
        const auto made = static_cast<std::size_t>(player.game().getPlayer()->currentMoves);
        if (!player.tapHint() && made < moves.size())
            player.tapCell(moves[made].first, moves[made].second);
    } else if (roll < 3000) {
        count("tap on a button");
        tap(anyButton(), 3);
    } else if (roll < 4800) {
        count("tap anywhere");
        tap(anyPoint(), 2);
    } else if (roll < 5600) {
        count("double tap");
        // Chosen once, so both taps land on the same point, with at most one frame between them.
        const Vec2 point = chance(2) ? anyButton() : anyPoint();
        for (int taps = 0; taps < 2; ++taps) {
            tap(point, 1);
            frames(std::uniform_int_distribution(0, 1)(random));
        }
    } else if (roll < 6500) {
        count("drag");
        Vec2 point = chance(2) ? anyButton() : anyPoint();
        const Vec2 end = anyPoint();
        const int steps = std::uniform_int_distribution(1, 12)(random);
        touch(TouchPhase::Began, point);
        for (int step = 1; step <= steps; ++step) {
            // Runs from 1/steps to 1, so the last move lands exactly on the end point: with 4
            // steps the shares are 0.25, 0.5, 0.75 and 1.
            const float share = static_cast<float>(step) / static_cast<float>(steps);
            touch(TouchPhase::Moved, {point.x + (end.x - point.x) * share, point.y + (end.y - point.y) * share});
            frames(std::uniform_int_distribution(0, 1)(random));
        }
        // Now and then the finger is never lifted, or lifted where it never came down.
        if (!chance(20))
            touch(TouchPhase::Ended, chance(10) ? anyPoint() : end);
    } else if (roll < 7600) {
        count("back");
        engine.injectKey(Key::Back);
    } else if (roll < 8600) {
        count("wait");
        // One wait in five may last up to 300 frames, 5 seconds of play; the others end by 60.
        frames(std::uniform_int_distribution(10, chance(5) ? 300 : 60)(random));
    } else if (roll < 8900) {
        count("pause and resume");
        player.application->applicationDidEnterBackground();
        frames(std::uniform_int_distribution(0, 30)(random));
        // One pause in eight gets a back key while the game is still in the background.
        if (chance(8))
            engine.injectKey(Key::Back);
        player.application->applicationWillEnterForeground();
    } else if (roll < 9500) {
        count("ad callbacks");
        // One time in three, 1 to 4 unasked callbacks go along; otherwise only what is owed is
        // sent.
        network->send(chance(3) ? std::uniform_int_distribution(1, 4)(random) : 0);
    } else if (roll < 9960) {
        count("ads ready or not");
        network->shuffleAnswers();
    } else if (roll < 9990) {
        count("lost GL context");
        if (!engine.recreateRenderer())
            figures.faults.emplace_back("the renderer could not be made anew");
    } else if (roll < 9995) {
        count("the app ended by the system");
        end(false);
    } else {
        count("the window closed");
        end(true);
    }
    frames(std::uniform_int_distribution(0, 8)(random));
    // Looked at after the frames, since an injected touch or key may need them to take effect.
    if (player.ended) {
        // The player left through the menu's confirmation.
        count("the player left");
        end(true);
    }
}

// Finds the way to the main menu as a patient player would: each round lets the game settle, looks
// at the top layer and takes one step. Returns false on any fault, including the one it reports
// when the rounds run out. Reaching the menu in the first round counts as 0 presses.
bool Monkey::returnToMenu() {
    for (int presses = 0; presses <= kMostPresses; ++presses) {
        // Whatever ad is on the screen ends, as it does on a phone.
        network->flush();
        player.application->getEngine()->setDrawing(chance(drawnOneIn));
        // One and a half seconds of play, for the last step and its animations to take effect.
        frames(90);
        // A game that ended on the way is started anew, and the search goes on from its loader.
        if (player.ended)
            end(true);
        // Stops here if that new start failed, before the application is used again below.
        if (!figures.faults.empty())
            return false;
        ViewState* top = topLayer(player);
        const State state = top ? top->getStateId() : StateNone;
        const GameController& controller = *player.application->getController();
        // The view stack and the controller must agree on the menu, and it must have finished
        // moving in. The nodes are then counted at a comparable moment each time.
        if (state == StateMainMenu && controller.getCurrentState() == StateMainMenu && !top->isAnimatingIn()) {
            ++figures.returns;
            figures.mostPresses = std::max(figures.mostPresses, presses);
            const std::size_t nodes = nodeCount();
            figures.mostNodes = std::max(figures.mostNodes, nodes);
            // The fewest and the most nodes are taken at the same place, so a wide gap between
            // them hints at nodes that pile up from one visit to the next.
            figures.fewestNodes = std::min(figures.fewestNodes, nodes);
            checkStores();
            return figures.faults.empty();
        }
        if (state == StateLoader) {
            // The notice is agreed to; loading takes its time.
            const auto* loader = player.find<ViewStateLoader>();
            // While no notice is visible, the round does nothing and leaves the loader another 90
            // frames.
            if (loader && loader->getPopup() && loader->getPopup()->isVisible())
                player.tap(loader->getItemOk());
        } else if (auto* confirmation = player.find<DialogViewConfirmation>();
                   confirmation && state == StateDialogConfirmationStopGame) {
            // Stopping the level leads towards the menu, so this question is accepted.
            player.tap(confirmation->okItem);
        } else if (confirmation && state == StateDialogConfirmationExitGame) {
            // Accepting this one would leave the game, so it is closed.
            player.tap(confirmation->closeItem);
        } else {
            player.pressBack();
        }
    }
    // Reports the top layer next to the controller's states, so that a disagreement between them
    // can be seen. -1 stands for a top layer that is no screen or dialog.
    const ViewState* top = topLayer(player);
    std::string stack;
    for (const State state : player.application->getController()->getStates())
        stack += concat(" ", static_cast<int>(state));
    fault(concat("no way back to the main menu: the layer on top is ", top ? static_cast<int>(top->getStateId()) : -1,
                 ", the states are", stack));
    return false;
}

// Records a fault together with the last inputs, the oldest first, so that the way to it can be
// followed.
void Monkey::fault(const std::string& what) {
    std::string inputs;
    for (const std::string& input : trail)
        inputs += "\n  " + input;
    figures.faults.push_back(concat(what, " after ", figures.inputs, " inputs; the last were:", inputs));
}

// Ends the game and launches it again. With `closing` the engine is told to quit and gets one
// frame to do so; without it the application is dropped with no notice, as when the system ends an
// app.
void Monkey::end(bool closing) {
    network->join();
    // A player who has already left must not quit a second time.
    if (closing && !player.ended) {
        player.application->getEngine()->quit();
        player.play(1.0 / 60);
    }
    player.application.reset();
    launch();
}

void Monkey::count(const char* input) {
    ++figures.given[input];
    const ViewState* top = topLayer(player);
    trail.push_back(concat(input, " over ", top ? static_cast<int>(top->getStateId()) : -1));
    // One entry is added per call, so dropping the oldest one is enough to stay within kTrail.
    if (trail.size() > kTrail)
        trail.erase(trail.begin());
}

// True once in `odds` draws on average, and always for 1. The distribution needs odds of at least
// 1, which also holds for drawnOneIn.
bool Monkey::chance(int odds) {
    return std::uniform_int_distribution(1, odds)(random) == 1;
}

void Monkey::frames(int count) {
    // Stops early when the game ends, so no frame is played on a game that is over. A count of 0
    // plays none.
    for (int frame = 0; frame < count && !player.ended; ++frame) {
        player.play(1.0 / 60);
        ++figures.frames;
    }
}

void Monkey::touch(TouchPhase phase, Vec2 point) {
    player.application->getEngine()->injectTouch(phase, point);
}

// Holds the finger for 0 to longestHold frames. With 0, touch and release both reach the engine
// before the next frame.
void Monkey::tap(Vec2 point, int longestHold) {
    touch(TouchPhase::Began, point);
    frames(std::uniform_int_distribution(0, longestHold)(random));
    touch(TouchPhase::Ended, point);
}

Vec2 Monkey::anyPoint() {
    // A little beyond the edges too.
    const Size size = player.application->getEngine()->getVisibleSize();
    return {std::uniform_real_distribution(-20.0f, size.width + 20)(random),
            std::uniform_real_distribution(-20.0f, size.height + 20)(random)};
}

// Picks the centre of a random visible node that takes touches, or any point if there is none. It
// does not look whether another layer covers the node, so a tap may well hit something else.
Vec2 Monkey::anyButton() {
    // Plain pointers into the scene, good only because no frame is played before the choice is
    // made.
    std::vector<const Node*> buttons;
    // A std::function, because the lambda has to call itself for the children.
    const std::function<void(const Node&)> walk = [&](const Node& node) {
        // Hiding a node hides what is below it, so its whole branch is skipped. A disabled button
        // is only left out itself; its children are still visited.
        if (!node.isVisible())
            return;
        const auto* item = dynamic_cast<const MenuItem*>(&node);
        const auto* widget = dynamic_cast<const Widget*>(&node);
        if ((item && item->isEnabled()) || (widget && widget->isTouchEnabled()) ||
            dynamic_cast<const FieldSprite*>(&node))
            buttons.push_back(&node);
        for (const Ptr<Node>& child : node.getChildren())
            walk(*child);
    };
    if (const Node* scene = player.application->getEngine()->getScene())
        walk(*scene);
    // With an empty list, size() - 1 below would wrap round to the largest number.
    if (buttons.empty())
        return anyPoint();
    const Node& button = *buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(random)];
    const Size size = button.getContentSize();
    // The centre is given in the button's own coordinates, while touches are injected in those of
    // the world.
    return button.convertToWorldSpace({size.width / 2, size.height / 2});
}

void Monkey::noteErrors() {
    // Equal messages share one entry with a count, so a long run grows only with the number of
    // different messages.
    for (const std::string& error : player.sandbox.errors)
        ++figures.errors[error];
    // A long run would otherwise keep every line.
    player.sandbox.errors.clear();
    player.sandbox.debugLines.clear();
}

// Counts the whole tree, hidden nodes included, because nodes that are left behind need not be
// visible. Without a scene it returns 0.
std::size_t Monkey::nodeCount() const {
    std::size_t nodes = 0;
    const std::function<void(const Node&)> walk = [&](const Node& node) {
        ++nodes;
        for (const Ptr<Node>& child : node.getChildren())
            walk(*child);
    };
    if (const Node* scene = player.application->getEngine()->getScene())
        walk(*scene);
    return nodes;
}

} // namespace trove
