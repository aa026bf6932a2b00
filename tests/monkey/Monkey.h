#pragma once

#include "Playthrough.h"
#include "engine/Engine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace trove {

class AdNetwork;

/// What a run of the monkey did and found.
struct MonkeyFigures {
    long inputs = 0;
    long frames = 0;
    /// The application was ended and started again.
    long launches = 0;
    /// Trips back to the main menu, and the most presses and taps one of them needed.
    long returns = 0;
    int mostPresses = 0;
    /// The most nodes in the scene on coming back to the main menu, and the fewest.
    std::size_t mostNodes = 0;
    std::size_t fewestNodes = SIZE_MAX;
    /// How many inputs ended with each state's layer on top.
    std::map<int, long> shown;
    /// How often each kind of input was given.
    std::map<std::string, long> given;
    /// The most nodes in the scene after any input.
    std::size_t mostNodesAnywhere = 0;
    /// Every distinct line the game logged as an error.
    std::map<std::string, long> errors;
    /// What went wrong, if anything: a dead end, the store not loading.
    std::vector<std::string> faults;
};

/// A careless player with a fast thumb: taps anywhere and on buttons, taps twice, drags, presses back, sends the app
/// to the background and back, loses the GL context, gets ad callbacks on other threads, and ends the app at any
/// frame. Every so often it finds its way back to the main menu with back and the dialogs' own buttons, which must
/// take a bounded number of presses. Seeded: the inputs of a run are the same for the same seed, though the ad
/// callbacks' threads race the frames as they do on a phone.
class Monkey {
public:
    /// One input in `drawnOneIn` draws its frames: drawing is what takes the time.
    explicit Monkey(std::uint32_t seed, int drawnOneIn = 10);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    /// Starts the game and gives that many inputs; false, with the fault written down, at the first dead end. A long
    /// run tells how far it has come every so many inputs.
    bool run(long inputs, const std::function<void(const MonkeyFigures&)>& progress = {});

    /// Presses and taps that may bring the player back to the main menu from anywhere.
    static constexpr int kMostPresses = 40;
    /// Inputs between two trips back to the main menu.
    static constexpr int kInputsPerReturn = 150;
    static constexpr int kInputsPerProgress = 1000;
    /// More nodes than this in the scene are taken for a runaway.
    static constexpr std::size_t kMostNodes = 20000;
    /// Inputs kept to tell what led to a fault.
    static constexpr std::size_t kTrail = 30;

    MonkeyFigures figures;
    Playthrough player;

private:
    void launch();
    void give();
    /// Back to the main menu; false, and a fault, when it takes too long.
    bool returnToMenu();
    void end(bool closing);
    /// Adds a fault when a store's file was not read, or a file could not be read or written.
    void checkStores();
    /// Writes down what went wrong, with the inputs that led to it.
    void fault(const std::string& what);
    void frames(int count);
    void touch(TouchPhase phase, Vec2 point);
    /// A finger down on the point and up again, held for up to that many frames.
    void tap(Vec2 point, int longestHold);
    [[nodiscard]] Vec2 anyPoint();
    /// The middle of a button, a level or a piece on screen; a random point when there is none.
    [[nodiscard]] Vec2 anyButton();
    void count(const char* input);
    /// One in so many.
    bool chance(int odds);
    void noteErrors();
    [[nodiscard]] std::size_t nodeCount() const;

    std::mt19937 random;
    int drawnOneIn;
    std::unique_ptr<AdNetwork> network;
    /// The last inputs, each with the state on top when it came.
    std::vector<std::string> trail;
    /// The stores' files that were there when the game was last started.
    std::vector<std::string> foundAtLaunch;
};

} // namespace trove
