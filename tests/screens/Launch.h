#pragma once

#include "app/controller/GameController.h"
#include "engine/Engine.h"
#include "screens/ViewStateManager.h"
#include "support/engine/Stage.h"

#include <functional>
#include <string>
#include <vector>

namespace trove {

/// The game as the player starts it, in a window of the given pixels: the controller, the view-state manager in its
/// scene, and the boot screen. Time moves only when the test plays it; touches and keys come as the window brings
/// them.
class Launch : public Stage {
public:
    /// Files of the writable folder, by name, as a run before left them.
    using Saves = std::vector<std::pair<std::string, std::string>>;

    explicit Launch(PixelSize window = {480, 854}, EngineSettings settings = {}, const Saves& saves = {});
    ~Launch();

    /// A finger down and up on a point of the design plane, a frame apart.
    void tap(Vec2 point);
    /// The middle of a node's content on the design plane.
    [[nodiscard]] static Vec2 centreOf(const Node* node);
    void pressBack();
    /// Plays frames until the condition holds; false when it still fails after the seconds.
    bool playUntil(const std::function<bool()>& condition, double seconds = 10);
    /// From the boot screen through the notice to the main menu, settled.
    void reachMainMenu();
    /// A file of the writable folder; empty when there is none.
    [[nodiscard]] std::string readSave(const std::string& name) const;
    /// The top layer of the view stack, as the given screen, or nothing.
    template <typename Screen>
    [[nodiscard]] Screen* top() const {
        return dynamic_cast<Screen*>(manager->getCurrentView());
    }
    /// The layer on top is shown, settled and alone.
    [[nodiscard]] bool settledOn(State state) const;
    /// Every state that the controller went through, in order.
    std::vector<State> states;

    GameController controller;
    ViewStateManager* manager = nullptr;

private:
    class StateLog;
    std::unique_ptr<StateLog> log;
};

} // namespace trove
