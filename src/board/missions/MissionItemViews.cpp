/*
 * Fills the mission badges from their goals and animates changes. Each load builds the plates, the
 * icon and a "0" before it reads the goal. The moves, remove-all and time badges compare the goal
 * with the value shown and redraw on a difference. The remove-one and rescue badges keep a number
 * of their own that steps with the collect and rescue calls, so it can trail the goal. The time
 * badge also drives its goal's clock from update.
 */
#include "board/missions/MissionItemViews.h"

#include "app/controller/GameController.h"
#include "app/services/SkinManager.h"
#include "app/state/CustomEventType.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "model/game/Game.h"
#include "model/mission/MissionMoves.h"
#include "model/mission/MissionRemoveAll.h"
#include "model/mission/MissionRemoveOne.h"
#include "model/mission/MissionRescue.h"
#include "model/mission/MissionTime.h"

#include <cmath>

namespace trove {

void MissionItemMovesView::load() {
    loadDefault();
    addIcon("gameplay/mission/mission_moves.png");
    setNumber("0", numberPlace());
    refresh();
}

void MissionItemMovesView::refresh() {
    const int movesLeft = static_cast<MissionMoves*>(mission)->getMovesLeft();
    // shownNumber begins at -1, so the first refresh, called by load, draws and pulses even when 0
    // moves are left.
    if (movesLeft == shownNumber)
        return;
    shownNumber = movesLeft;
    setNumber(std::to_string(movesLeft), numberPlace());
    pulse(digitsNode, 1.2f, false);
}

void MissionItemRemoveAllView::load() {
    loadDefault(kStampPlate);
    addIcon(controller->skinManager->getSkinMissionFieldsIcon(controller->game->getBoardType()));
    setNumber("0", numberPlace());
    refresh();
}

void MissionItemRemoveAllView::refresh() {
    const int left = static_cast<MissionRemoveAll*>(mission)->fieldsLeft;
    // shownNumber begins at 0, like the "0" that load has drawn, so a goal with nothing left
    // causes no redraw and no pulse.
    if (left == shownNumber)
        return;
    shownNumber = left;
    setNumber(std::to_string(left), numberPlace());
    pulse(digitsNode, 1.2f, false);
}

void MissionItemRemoveOneView::load() {
    loadDefault();
    const auto* goal = static_cast<MissionRemoveOne*>(mission);
    addIcon(controller->skinManager->getSkinMissionFieldIcon(goal->fieldType, goal->boardType));
    setNumber("0", numberPlace());
    restart();
}

void MissionItemRemoveOneView::restart() {
    shownNumber = static_cast<MissionRemoveOne*>(mission)->remaining;
    updateLabel();
}

// Jumps to the goal's count when the collect calls have left the number apart from it. This badge
// has no refresh of its own, so an ordinary refresh of the panel does not disturb the countdown.
void MissionItemRemoveOneView::forceRefresh() {
    const int remaining = static_cast<MissionRemoveOne*>(mission)->remaining;
    if (remaining == shownNumber)
        return;
    shownNumber = remaining;
    updateLabel();
    pulse(digitsNode, 1.1f, true);
}

void MissionItemRemoveOneView::updateLabel() {
    setNumber(std::to_string(shownNumber), numberPlace());
}

void MissionItemRemoveOneView::collect() {
    pulse(missionIcon, 1.2f, true);
    // Counts down without asking the goal, and stays at 0 if further fields arrive.
    if (shownNumber > 0)
        --shownNumber;
    updateLabel();
    pulse(digitsNode, 1.1f, true);
}

void MissionItemRescueView::load() {
    loadDefault();
    addIcon("gameplay/mission/mission_rescue_star.png");
    setNumber("0", numberPlace());
    restart();
}

void MissionItemRescueView::updateLabel() {
    setNumber(std::to_string(shownNumber) + "/" + std::to_string(static_cast<MissionRescue*>(mission)->starsTotal),
              numberPlace());
    digitsNode->setScale(0.9f);
}

void MissionItemRescueView::restart() {
    seenNumber = shownNumber = static_cast<MissionRescue*>(mission)->starsRescued;
    updateLabel();
}

void MissionItemRescueView::refresh() {
    seenNumber = static_cast<MissionRescue*>(mission)->starsRescued;
}

void MissionItemRescueView::rescue() {
    seenNumber = static_cast<MissionRescue*>(mission)->starsRescued;
    // Moves one star per call: if the goal already says 2 while 0 is shown, the first call shows 1
    // and the second shows 2.
    if (seenNumber >= shownNumber + 1) {
        ++shownNumber;
        updateLabel();
        animate();
    } else {
        shownNumber = seenNumber;
    }
}

// Shows the count last stored in seenNumber and does not ask the goal, so refresh must have run
// after the goal's count changed back.
void MissionItemRescueView::undo() {
    if (seenNumber == shownNumber)
        return;
    shownNumber = seenNumber;
    updateLabel();
    animate();
}

void MissionItemRescueView::animate() {
    pulse(missionIcon, 1.2f, true);
    pulse(digitsNode, 1.1f, true);
}

void MissionItemTimeView::load() {
    loadDefault();
    addIcon("gameplay/mission/mission_time.png");
    setNumber("0", numberPlace());
    refresh();
}

void MissionItemTimeView::start() {
    paused = false;
    running = true;
    scheduleUpdate();
}

void MissionItemTimeView::stop() {
    paused = running = false;
    unscheduleUpdate();
}

void MissionItemTimeView::restart() {
    stop();
    // Runs between stop and start, so the full time is on show before the next update takes from
    // it.
    refresh();
    start();
}

void MissionItemTimeView::update(float seconds) {
    if (!running || paused)
        return;
    auto* goal = static_cast<MissionTime*>(mission);
    goal->updateCurrentTime(seconds);
    refresh();
    if (goal->failed || goal->completed) {
        // The clock is switched off before the controller looks at the result, so no later update
        // advances a finished goal.
        stop();
        controller->checkForPushedStates();
    }
}

void MissionItemTimeView::refresh() {
    const float left = std::round(static_cast<MissionTime*>(mission)->getTimeLeft());
    // The test uses the rounded time: 10.6 counts as 11 and 10.4 as 10. Above ten the hurry is
    // armed again; below, `hurried` keeps 9, 8 and so on from repeating it.
    if (left > kHurrySeconds)
        hurried = false;
    if (left == shownSeconds)
        return;
    shownSeconds = left;
    if (left <= kHurrySeconds && !hurried) {
        hurryUp();
        hurried = true;
    }
    setNumber(std::to_string(static_cast<int>(left)), numberPlace());
}

void MissionItemTimeView::hurryUp() {
    controller->dispatchEvent(EventHurryUp);
    if (!missionIcon)
        return;
    // The three turns take 0.5 seconds while the icon grows; the closing spawn straightens and
    // shrinks it in 0.3, so the wobble lasts 0.8 seconds.
    missionIcon->runAction(
        spawn(scaleTo(0.3f, 1.2f), sequence(rotateTo(0.1f, -20), rotateTo(0.2f, 20), rotateTo(0.2f, -20),
                                            spawn(rotateTo(0.2f, 0), scaleTo(0.3f, 1)))));
}

} // namespace trove
