/*
 * Turns the current level's goals into rows of text or icons and fits the box around them. The
 * steps of init depend on each other: the goals make the rows, layoutItems stacks them and yields
 * the box height, and only then can the title, ornament and button be placed by that height. Rows
 * are built bottom to top, so the goals are read backwards. The level and bonus level briefings
 * share all of this and differ only in their style.
 */
#include "dialogs/extras/DialogViewLevelInfo.h"

#include "app/controller/GameController.h"
#include "app/services/SkinManager.h"
#include "engine/scene/Sprite.h"
#include "model/game/Game.h"
#include "model/mission/MissionMoves.h"
#include "model/mission/MissionRemoveOne.h"
#include "model/mission/MissionRescue.h"
#include "model/mission/MissionTime.h"
#include "ui/buttons/MenuItemImageBright.h"

#include <algorithm>
#include <sstream>

namespace trove {

namespace {

constexpr float kRowGap = 20;
constexpr float kTextSize = 24;

} // namespace

std::string DialogViewMissionList::formatSeconds(float seconds) {
    // A stream writes 90 as "90" and 12.5 as "12.5", where std::to_string would add zeros up to
    // six decimals. The lost bonus level's video panel uses this for its extra time too.
    std::ostringstream out;
    out << seconds;
    return out.str();
}

bool DialogViewMissionList::init() {
    addPaper();
    addMissions();
    const float height = layoutItems();
    title = addInkLabel(text(style.titleKey), 32);
    placeTitle(title, addPicture("dialogs/popup_ornament.png", {0, 0}), height);
    okItem = addOkButton(clickThen(&GameController::doDialogCancel), height);
    dispatch(EventLevelInfo);
    return true;
}

void DialogViewMissionList::addMissions() {
    if (!controller->game)
        return;
    const auto& missions = controller->game->getMissions();
    std::vector<const Mission*> removeOne;
    // The first row made is the lowest, so walking backwards puts the level's first goal above its
    // later ones. The goals to remove one kind are held back and added last, which puts their
    // shared row on top; their icons therefore run from the level's last such goal to its first.
    for (auto goal = missions.rbegin(); goal != missions.rend(); ++goal) {
        const Mission* mission = goal->get();
        // The type decides which class the goal is cast to, unchecked, so each type must belong to
        // its own mission class. A type without a case here gets no row.
        switch (mission->type) {
        case MissionRemoveAllType:
            addTextRow(text("IDS_MISSION_TITLE_REMOVE_ALL"));
            break;
        case MissionRemoveOneType:
            removeOne.push_back(mission);
            break;
        case MissionRescueType:
            addTextRow(text("IDS_MISSION_TITLE_STARS_1") +
                       std::to_string(static_cast<const MissionRescue*>(mission)->starsTotal) +
                       text("IDS_MISSION_TITLE_STARS_2"));
            break;
        case MissionMovesType:
            addTextRow(text("IDS_MISSION_TITLE_MOVES") +
                       std::to_string(static_cast<const MissionMoves*>(mission)->movesLimit));
            break;
        case MissionTimeType:
            addTextRow(text("IDS_MISSION_TITLE_TIME_1") +
                       formatSeconds(static_cast<const MissionTime*>(mission)->timeLimit) +
                       text("IDS_MISSION_TITLE_TIME_2"));
            break;
        }
    }
    if (!removeOne.empty())
        addMissionRemoveOne(removeOne);
}

Node* DialogViewMissionList::addTextRow(const std::string& literal) {
    auto* row = create<Node>();
    // Wrapped at the paper's width, so that a long goal takes two lines rather than running off the box.
    Label* label = addInkLabel(literal, kTextSize, row);
    // The row is a bare node, so it takes over its label's size; layoutItems spaces the rows by
    // it.
    row->setContentSize(label->getContentSize());
    rows.push_back(row);
    return row;
}

// Needs at least one goal, because the last icon is read below; addMissions calls it only with a
// filled list.
void DialogViewMissionList::addMissionRemoveOne(const std::vector<const Mission*>& goals) {
    removeOneRow = create<Node>();
    Label* label = addInkLabel(text("IDS_MISSION_TITLE_REMOVE_ONE"), kTextSize, removeOneRow, -1);
    const Size caption = label->getContentSize();
    label->setPosition(0, caption.height);

    const SkinManager& skins = *controller->skinManager;
    float span = 0;
    // The left edge of each icon, counted from the first; the icons can be centred only when the
    // whole span is known.
    std::vector<float> starts;
    for (const Mission* goal : goals) {
        const auto* removal = static_cast<const MissionRemoveOne*>(goal);
        auto* icon = create<Sprite>(skins.getSkinDialogMissionFieldIcon(removal->fieldType, removal->boardType));
        const float width = icon->getContentSize().width;
        starts.push_back(span);
        span += (1 + style.iconGap) * width;
        icons.push_back(icon);
    }
    // The last icon has no gap after it.
    span -= style.iconGap * icons.back()->getContentSize().width;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const Size size = icons[i]->getContentSize();
        // Two icons 30 wide with a gap of 0.8 start at 0 and 54 and span 108 - 24 = 84, which
        // centres them at -27 and 27.
        icons[i]->setPosition(starts[i] - 0.5f * span + 0.5f * size.width,
                              label->getPosition().y - 0.5f * caption.height - size.height);
        removeOneRow->addChild(icons[i]);
    }
    // The icons hang an icon's height under the caption, below the row's origin: the goal icons are drawn small
    // enough (30 units, about a line of text) that they stay clear of the row under this one.
    removeOneRow->setContentSize({caption.width, 1.5f * caption.height + icons.back()->getContentSize().height});
    rows.push_back(removeOneRow);
}

float DialogViewMissionList::layoutItems() {
    float heights = 0;
    float y = 0;
    for (Node* row : rows) {
        row->setPosition(0, y);
        addChild(row);
        y += heightOf(row) + kRowGap;
        heights += heightOf(row);
    }
    // Guards rows.front() and the unsigned size() - 1, which would wrap round to a huge number for
    // a level without goals.
    if (!rows.empty()) {
        const float spread = heights + kRowGap * float(rows.size() - 1);
        // Moves the stack's middle to the box's centre. Three rows 30 high are first set at 0, 50
        // and 100; the spread is 90 + 40 = 130 and the drop 65 - 15 = 50, so they end at -50, 0
        // and 50.
        const float drop = 0.5f * spread - 0.5f * heightOf(rows.front());
        for (Node* row : rows)
            row->setPositionY(row->getPosition().y - drop);
    }
    // The box grows by the rows alone; the gaps come out of the paper's own margins.
    const float height = paper.height + heights;
    resizeBox({paper.width, height});
    return height;
}

} // namespace trove
