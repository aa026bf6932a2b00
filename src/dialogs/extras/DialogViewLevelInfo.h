#pragma once

#include "dialogs/extras/DialogViewPaper.h"

#include <string>
#include <vector>

namespace trove {

class Mission;

/// The briefing before a level: a title, an ornament, one row for each goal of the current level and an ok button.
/// The goals of removing fields of one kind share one row, a line of the kinds' icons under one caption, at the top;
/// the other goals follow in the level's own order. A level without goals shows the title and the button alone.
class DialogViewMissionList : public DialogViewPaper {
public:
    /// What the level's and the bonus level's briefings differ in.
    struct Style {
        const char* titleKey;
        /// The gap between two icons of the shared row, in widths of the icon left of it.
        float iconGap;
    };

    DialogViewMissionList(GameController* controller, Style style) : DialogViewPaper(controller), style(style) {}

    [[nodiscard]] bool init() override;

    /// A goal's time limit as the briefing writes it: up to six significant digits, no trailing zeros.
    [[nodiscard]] static std::string formatSeconds(float seconds);

    Label* title = nullptr;
    MenuItem* okItem = nullptr;
    /// Bottom to top, in the order they were made; the scene graph owns them.
    std::vector<Node*> rows;
    Node* removeOneRow = nullptr;
    std::vector<Node*> icons;

private:
    void addMissions();
    Node* addTextRow(const std::string& literal);
    void addMissionRemoveOne(const std::vector<const Mission*>& goals);
    /// Stacks the rows 20 units apart about the middle and grows the box by their heights; answers its height.
    float layoutItems();

    const Style style;
};

class DialogViewLevelInfo : public DialogViewMissionList {
public:
    explicit DialogViewLevelInfo(GameController* controller)
        : DialogViewMissionList(controller, {"IDS_MISSION_TITLE", 0.8f}) {}
};

/// The bonus level's twin: its own title, and the icons stand a little closer.
class DialogViewBonusLevelInfo : public DialogViewMissionList {
public:
    explicit DialogViewBonusLevelInfo(GameController* controller)
        : DialogViewMissionList(controller, {"IDS_MISSION_BONUS_TITLE", 0.7f}) {}
};

} // namespace trove
