// The result of a level: the goals judged after a move, and what a won level leaves in the world.

#include "model/board/Board.h"
#include "model/game/Game.h"
#include "model/level/Level.h"
#include "model/mission/MissionMoves.h"
#include "model/progress/NotificationManager.h"
#include "model/progress/Player.h"
#include "model/progress/World.h"
#include "model/progress/WorldsManager.h"

#include <algorithm>

namespace trove {

// Goals are judged in their listed order and the loop does not stop at a failure, so `failReason`
// ends up as the last goal that failed. The goals must have been updated before the call.
void Game::checkStatus() {
    failReason = -1;
    const bool movePossible = board->isMovePossible();
    bool allDone = true;
    bool failed = false;
    for (const auto& mission : getMissions()) {
        switch (mission->type) {
        case MissionRemoveAllType:
        case MissionRemoveOneType:
        case MissionRescueType:
            // An open goal loses only when the board has no move left; while a move exists it
            // merely keeps the level from being won.
            if (mission->completed || movePossible) {
                allDone = allDone && mission->completed;
            } else {
                failReason = mission->type;
                failed = true;
            }
            break;
        case MissionMovesType:
            // Judged only while a goal listed before it is open, so a move limit listed first never loses.
            if (!allDone && (static_cast<const MissionMoves&>(*mission).getMovesLeft() <= 0 || mission->failed)) {
                failReason = MissionMovesType;
                failed = true;
            }
            break;
        case MissionTimeType:
            if (mission->failed) {
                failReason = MissionTimeType;
                failed = true;
            }
            break;
        }
    }
    // A tutorial cannot be lost: a failure just returns, and a win always gives three stars
    // without touching the points record.
    if (isTutorial()) {
        if (allDone && !failed) {
            levelEnded = true;
            player->lastStars = GameStarsThree;
            updateWorldAndStars(GameStarsThree);
            save();
            tell([](GameListener& l) { l.onTutorialLevelFinished(); });
        }
        return;
    }
    if (failed)
        loseLevel();
    else if (allDone)
        winLevel();
}

void Game::winLevel() {
    levelEnded = true;
    const int fieldsLeft = board->fieldsLeft;
    // No field left gives three stars, one gives two, and two or more give one.
    const GameStars stars = fieldsLeft == 0 ? GameStarsThree : fieldsLeft == 1 ? GameStarsTwo : GameStarsOne;
    player->lastStars = stars;
    player->extraMoves = 0;
    player->extraTime = 0;
    updateWorldAndStars(stars);
    // The record is read again here: it may have risen since the level started, through a repeat of it.
    World* world = getCurrentWorld();
    const int level = player->getCurrentLevelId();
    player->bestPoints = std::max(player->bestPoints, world->getLevelPoints(level));
    // Only a higher score replaces the record: with 500 stored, another 500 changes nothing, while
    // 620 is stored and the world's total is then updated.
    if (player->levelPoints > player->bestPoints) {
        world->setLevelPoints(level, player->levelPoints);
        world->updatePoints();
        player->bestPoints = player->levelPoints;
    }
    save();
    tell([](GameListener& l) { l.onLevelFinished(); });
}

void Game::loseLevel() {
    levelEnded = true;
    player->extraMoves = 0;
    player->extraTime = 0;
    save();
    tell([](GameListener& l) { l.onLevelFailed(); });
}

void Game::updateWorldAndStars(GameStars stars) {
    player->lastStars = stars;
    World* world = getCurrentWorld();
    Level* level = world->currentLevel.get();
    // The level keeps its best result. Winning again with one star after three leaves three
    // stored, while `lastStars` shows one.
    if (stars > level->getStars()) {
        level->setStars(stars);
        world->updateStars();
    }
    openNextLevel();
    worldsManager->calculateUnlockProgress();
    if (worldsManager->newWorldUnlocked)
        notificationManager->enableNewWorldUnlocked(worldsManager->newWorldUnlockedId);
}

void Game::openNextLevel() {
    World* world = getCurrentWorld();
    const int current = player->getCurrentLevelId();
    // The marks only rise, apart from the last level, which follows the player. Replaying level 4
    // when 6 is the highest finished and 7 the highest open sets the last level to 5 and leaves 6
    // and 7. Finishing 7 moves them to 7 and 8.
    if (current > world->getMaxLevelFinished())
        world->setMaxLevelFinished(current);
    if (world->isNextLevel()) {
        world->setLastLevel(current + 1);
        if (current >= world->getMaxLevel())
            world->setMaxLevel(current + 1);
    }
}

} // namespace trove
