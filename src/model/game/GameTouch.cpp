// Touches, moves and powerups: how a finger on the board becomes one move.

#include "model/action/ActionBoard.h"
#include "model/board/Board.h"
#include "model/game/Game.h"
#include "model/level/Level.h"
#include "model/progress/Player.h"
#include "model/progress/PowerupsManager.h"
#include "model/progress/World.h"
#include "platform/Clock.h"

namespace trove {
namespace {

// A drag must last this long before the group under the finger is looked for.
constexpr std::int64_t dragThresholdMilliseconds = 50;

constexpr PowerupType powerupTypes[] = {PowerupHammer, PowerupWand, PowerupBomb};

} // namespace

// Decides which touch makes the move. In preview mode `touchDown` only notes the time and
// `touchUp` plays; otherwise `touchDown` plays at once.
bool Game::isPreviewMode() const {
    return zoomingEnabled || powerupsManager->getActivePowerup();
}

void Game::touchDown(int x, int y) {
    if (levelEnded || !board)
        return;
    // The tutorial is tested before preview mode, so its move is made on touch down, and only on a
    // cell of the hinted group.
    if (isTutorial()) {
        if (!board->isInChainHint(x, y))
            return;
    } else if (isPreviewMode()) {
        touchDownTime = Clock::milliseconds();
        dragStarted = false;
        return;
    }
    findChain(x, y);
    proceedTouchDone(x, y);
    checkStatus();
}

void Game::touchMove(int x, int y) {
    if (levelEnded || !board || !isPreviewMode())
        return;
    // A finger that moves 30 ms after touching down is ignored; at 60 ms the first search is made.
    if (Clock::milliseconds() - touchDownTime < dragThresholdMilliseconds) {
        dragStarted = false;
        return;
    }
    if (!dragStarted) {
        dragStarted = true;
        findChain(x, y);
    }
    const Powerup* armed = powerupsManager->getActivePowerup();
    // For the bomb only the first cell of the group counts as being on it, so sliding to a
    // neighbouring cell searches again and the blast area follows the finger. For the others the
    // whole group counts.
    const bool onGroup = armed && armed->type == PowerupBomb
                             ? board->isInChain(x, y) && !board->isInChainButNotFirst(x, y)
                             : board->isInChain(x, y);
    if (onGroup) {
        if (!chainSelected) {
            chainSelected = true;
            tell([](GameListener& l) { l.onBoardChainCreated(); });
        }
        return;
    }
    // The old preview is withdrawn before the search under the finger, which may announce a new
    // one.
    if (chainSelected) {
        chainSelected = false;
        tell([](GameListener& l) { l.onBoardChainObsolete(); });
    }
    findChain(x, y);
}

void Game::touchUp(int x, int y) {
    if (levelEnded || !board || !isPreviewMode())
        return;
    // A quick tap never got past the drag threshold, so its group is looked for here. A previewed
    // group is kept, and the move is made only if the finger is lifted on one of its cells.
    if (!chainSelected)
        findChain(x, y);
    // Cleared after the search, because `findChain` may set it.
    chainSelected = false;
    proceedTouchDone(x, y);
    checkStatus();
}

void Game::findChain(int x, int y) {
    const Powerup* armed = powerupsManager->getActivePowerup();
    bool found = false;
    switch (armed ? static_cast<int>(armed->type) : -1) {
    case PowerupHammer:
        found = board->findChainSingle(x, y);
        break;
    case PowerupWand:
        found = board->findChainWithType(x, y);
        break;
    case PowerupBomb:
        found = board->findChainAround(x, y);
        break;
    default:
        found = board->findChain(x, y);
        break;
    }
    // Without zooming, an armed powerup's group is not announced here; `touchMove` does that on
    // the next movement over it.
    if (found && zoomingEnabled) {
        chainSelected = true;
        tell([](GameListener& l) { l.onBoardChainCreated(); });
    }
}

void Game::proceedTouchDone(int x, int y) {
    if (!board->isInChain(x, y))
        return;
    // Read before the action starts, because the totals below need the size of the group as it was
    // touched.
    const int groupSize = static_cast<int>(board->chain.size());
    player->updatePoints(groupSize);
    tell([](GameListener& l) { l.onActionStart(nullptr); });
    Powerup* armed = powerupsManager->getActivePowerup();
    if (armed)
        board->startPowerupAction(armed->type);
    else
        board->startAction();
    // Held in a local because the board view ends the action while `onActionEnd` is being told.
    ActionBoard* action = board->currentAction;
    tell([action](GameListener& l) { l.onActionEnd(action); });

    // A powerup move costs a use, not a move: `currentMoves` stays and nothing is charged. The
    // powerup is disarmed only after both events, so listeners still find it active.
    if (armed) {
        (void)armed->use();
        tell([armed](GameListener& l) { l.onPowerupUsed(armed); });
        tell([armed](GameListener& l) { l.onPowerupDeactivated(armed); });
        armed->deactivate();
        player->updatePowerupMovesTotal(1);
        player->updatePowerupPopsTotal(groupSize);
    } else {
        player->updateCurrentMoves(1);
        player->updateMovesTotal(1);
        player->updatePopsTotal(groupSize);
        chargePowerups();
    }
    updateMissions();
    tell([](GameListener& l) { l.onPlayerChanged(); });
}

void Game::chargePowerups() {
    for (PowerupType type : powerupTypes)
        powerupsManager->getPowerup(type)->chargeValue(1.0f);
    // The loop sits inside the callback, so each listener hears of all three powerups before the
    // next listener is called.
    tell([this](GameListener& l) {
        for (PowerupType type : powerupTypes)
            l.onPowerupCharged(powerupsManager->getPowerup(type));
    });
    for (const auto& powerup : powerupsManager->powerups) {
        if (!powerup->achieved)
            continue;
        Powerup* earned = powerup.get();
        tell([earned](GameListener& l) { l.onPowerupAchieved(earned); });
        // Resetting the flag makes sure that one earned use is told once and not again after the
        // next move.
        earned->achieved = false;
    }
}

// Choosing the armed powerup again only disarms it. Choosing another disarms the first, then arms
// the new one if `activate` accepts.
void Game::activatePowerup(PowerupType type) {
    if (Powerup* armed = powerupsManager->getActivePowerup()) {
        tell([armed](GameListener& l) { l.onPowerupDeactivated(armed); });
        armed->deactivate();
        if (armed->type == type)
            return;
    }
    Powerup* powerup = powerupsManager->getPowerup(type);
    if (powerup && powerup->activate())
        tell([powerup](GameListener& l) { l.onPowerupActivated(powerup); });
}

void Game::deactivatePowerups() {
    tell([this](GameListener& l) {
        for (PowerupType type : powerupTypes) {
            Powerup* powerup = powerupsManager->getPowerup(type);
            powerup->deactivate();
            l.onPowerupDeactivated(powerup);
        }
    });
    // Without listeners the callback above never runs, so this loop is what disarms the powerups
    // then.
    for (PowerupType type : powerupTypes)
        powerupsManager->getPowerup(type)->deactivate();
}

void Game::nextHintStep() {
    // Starting from -1, the first call shows step 0. With four steps the fifth call reaches index
    // 4 and shows nothing.
    hintStepIndex += 1;
    const World* world = getCurrentWorld();
    const Level* level = world ? world->currentLevel.get() : nullptr;
    if (level && hintStepIndex >= 0 && hintStepIndex < static_cast<int>(level->hintSteps.size())) {
        const auto [x, y] = level->hintSteps[static_cast<std::size_t>(hintStepIndex)];
        findChainHint(x, y);
    }
}

void Game::findChainHint(int x, int y) {
    if (levelEnded || !board || !board->findChainHint(x, y))
        return;
    tell([](GameListener& l) { l.onBoardChainHintObsolete(); });
    tell([](GameListener& l) { l.onBoardChainHintCreated(); });
}

} // namespace trove
