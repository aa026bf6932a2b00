#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace trove {

class GameController;
class Mission;
class Sprite;

/// One badge of the mission panel: a plate with a picture of what the goal counts, and a plate with its number in
/// digit pictures. The subclasses each watch one kind of goal; `create` builds nothing, `load` builds the pictures.
class MissionItemView : public Node {
public:
    static constexpr const char* kLabelPlate = "gameplay/mission/mission_bkg_label.png";
    static constexpr const char* kIconPlate = "gameplay/mission/mission_bkg_icon.png";
    static constexpr const char* kStampPlate = "gameplay/mission/mission_bkg_icon_stamp.png";

    MissionItemView(GameController* controller, Mission* mission) : controller(controller), mission(mission) {}

    virtual void load() { loadDefault(); }
    virtual void refresh() {}
    virtual void forceRefresh() {}
    virtual void start() {}
    virtual void stop() {}
    virtual void restart() {}
    virtual void undo() {}
    virtual void pause() {}
    virtual void resume() {}

    /// The text, in digit pictures and slashes, centred on a point.
    void setNumber(const std::string& text, Vec2 at);
    /// Where the number is centred: between the right edges of the two plates.
    [[nodiscard]] Vec2 numberPlace() const;

    [[nodiscard]] Mission* getMission() const { return mission; }
    [[nodiscard]] Sprite* getMissionIcon() const { return missionIcon; }
    [[nodiscard]] Node* getDigitsNode() const { return digitsNode; }

protected:
    /// The two plates, side by side, with the picture on the icon plate.
    void loadDefault(const char* iconPlate = kIconPlate);
    /// Adds the goal's picture on the icon plate.
    void addIcon(const std::string& frame);
    /// The pulse of a number or picture: up to the peak and back to 1.
    static void pulse(Node* node, float peak, bool fromOne);

    GameController* controller;
    Mission* mission;
    Sprite* missionIcon = nullptr;
    Sprite* iconBackground = nullptr;
    Sprite* labelBackground = nullptr;
    Node* digitsNode = nullptr;
};

} // namespace trove
