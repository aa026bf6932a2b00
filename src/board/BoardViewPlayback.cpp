// The half of the board view that plays what the model has settled: each action move by move, each undo backwards,
// and the fields flying in and out around a restart.

#include "app/controller/GameController.h"
#include "app/state/CustomEventType.h"
#include "board/BoardView.h"
#include "board/bursts/BurstManager.h"
#include "board/bursts/BurstPowerupBomb.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "model/Misc.h"
#include "model/action/ActionBoard.h"
#include "model/board/Board.h"
#include "model/game/Game.h"
#include "model/progress/Player.h"

#include <algorithm>

namespace trove {

// Cancels whatever still waits under the tag before queueing the new callback, so a fresh move
// replaces the end that the previous one was still waiting for.
void BoardView::replaceSequence(int tag, float wait, std::function<void()> then) {
    stopAllActionsByTag(tag);
    runAction(tagged(tag, sequence(delay(wait), call(std::move(then)))));
}

// One point outside the grid rejects the whole action, because the animations below index
// fieldSprites straight from path points. An action without moves passes.
bool BoardView::fitsGrid(const ActionBoard& action) const {
    for (const auto& move : action.moves)
        for (const auto& path : move->paths)
            for (const PathPoint& point : path->points)
                if (point.x < 0 || point.y < 0 || point.x >= columns() || point.y >= rows())
                    return false;
    return true;
}

// Turns the settled moves into timed animations within this one call. sum is the start time for
// the next move, and each animation answers how far to push it on. A chain and a refill answer 0,
// so after a fall answering 0.4 a shift starts at 0.4, and the end callback comes 0.2 s after the
// final sum. When the guard refuses the action, endAction and the end callback are skipped as
// well.
void BoardView::makeMove(ActionBoard* action) {
    if (!action || !showsGameBoard() || !fitsGrid(*action))
        return;
    float sum = 0;
    bool powerup = false;
    bool stars = false;
    for (const auto& owned : action->moves) {
        ActionMove* move = owned.get();
        switch (move->type) {
        case ActionMove::ActionMoveChain:
            sum += animateChainMove(move);
            break;
        case ActionMove::ActionMoveFall:
        case ActionMove::ActionMoveShift:
            // After both a powerup and stars, falls start at three quarters of the time so far, at
            // 1.5 s instead of 2 s.
            sum += animateMove(move, powerup && stars ? 0.75f * sum : sum);
            break;
        case ActionMove::ActionMovePowerup:
            gameController->incAnimation();
            sum += animatePowerupChainMove(move, move->powerupType);
            powerup = true;
            break;
        case ActionMove::ActionMoveStars:
            sum += animateStarsChainMove(move, sum);
            stars = true;
            break;
        case ActionMove::ActionMoveRefill:
            sum += animateChainRefillMove(move, sum);
            break;
        }
    }
    // Runs right away, not when the animations end; by now they are only scheduled.
    shownBoard->endAction(action);
    if (powerup)
        gameController->dispatchEvent(EventPowerupAnimationStart);
    replaceSequence(kTagBoardFinished, sum + 0.2f, [this] { animationBoardFinishedCallback(); });
}

// Walks the moves from last to first and plays each backwards, with sum as the running start time.
// Refills play nothing and add no time.
void BoardView::makeMoveUndo(ActionBoard* action) {
    if (!action || !showsGameBoard() || !fitsGrid(*action))
        return;
    // The move taken back has no end to wait for any more: no dialog of its own to push.
    stopAllActionsByTag(kTagBoardFinished);
    clearChainLook();
    float sum = 0;
    for (auto owned = action->moves.rbegin(); owned != action->moves.rend(); ++owned) {
        ActionMove* move = owned->get();
        switch (move->type) {
        case ActionMove::ActionMoveStars:
            gameController->incAnimation();
            [[fallthrough]];
        case ActionMove::ActionMoveChain:
        case ActionMove::ActionMovePowerup:
            sum += animateChainMoveUndo(move, sum);
            break;
        case ActionMove::ActionMoveFall:
        case ActionMove::ActionMoveShift:
            sum += animateMoveUndo(move, sum);
            break;
        case ActionMove::ActionMoveRefill:
            break;
        }
    }
    // The lambda keeps the bare pointer, so the action must stay alive for another sum seconds,
    // until the callback hands it to gameController.
    replaceSequence(kTagUndo, sum, [this, action] { animationMoveUndoFinishedCallback(action); });
}

// Empties the grid slot but leaves the sprite in the scene, so the caller has to pass it to a
// burst or remove it from its parent. Null means there was nothing to take.
FieldSprite* BoardView::takeField(PathPoint cell) {
    FieldSprite* sprite = getField(cell.x, cell.y);
    if (sprite)
        fieldSprites->at(cell.x, cell.y) = nullptr;
    return sprite;
}

// Replaces each field of the chain by a burst and adds one points burst in the middle of them. The
// answer is 0, so the moves that follow need not wait for the bursts.
float BoardView::animateChainMove(ActionMove* move) {
    const int n = static_cast<int>(move->paths.size());
    std::unique_ptr<BurstCollection> collection;
    Vec2 low{0, 0}, high{0, 0};
    float scale = 1;
    for (const auto& path : move->paths) {
        FieldSprite* sprite = findField(path->field);
        if (!sprite)
            continue;
        const Vec2 p = sprite->getPosition();
        // The first sprite found seeds the bounds, the scale and the burst type. Starting from the
        // zero vectors instead would pull the centre towards the origin; with sprites at (100,
        // 100) and (200, 300) it is (150, 200).
        if (!collection) {
            low = high = p;
            scale = sprite->getScaleX();
            collection = burstManager->createBurstCollection(sprite, n);
        }
        low = glm::min(low, p);
        high = glm::max(high, p);
        // Holds the sprite for the rest of the loop pass, as removeFromParent may drop the last
        // other reference.
        Ptr<FieldSprite> keep(sprite);
        if (auto burst = burstManager->createBurst(sprite, this, getGame()->getBoardType(), collection->burstType, 0))
            collection->add(std::move(burst));
        else
            sprite->removeFromParent();
        fieldSprites->at(path->points.front().x, path->points.front().y) = nullptr;
    }
    if (!collection)
        return 0;
    burstManager->add(std::move(collection));
    auto points = burstManager->createBurstCollectionPoints(n);
    const Vec2 centre = (low + high) / 2.0f;
    points->add(burstManager->createBurstPoints(centre.x, centre.y, scale, getGame()->getPlayer()->movePoints, 0));
    burstManager->add(std::move(points));
    burstManager->run();
    return 0;
}

// A bomb takes all its fields into one burst, while other types get one burst a field. The answer
// is half of burstManager->duration, and the powerup's end event is sent after that same half, so
// later moves do not wait for the full duration.
float BoardView::animatePowerupChainMove(ActionMove* move, PowerupType type) {
    stopAllActionsByTag(kTagPowerup);
    const BoardType boardType = getGame()->getBoardType();
    auto collection = burstManager->createBurstCollectionPowerup(type);
    if (type == PowerupBomb) {
        auto burst = burstManager->createBurstPowerup(PowerupBomb, nullptr, this, boardType, 0);
        // The cast relies on createBurstPowerup returning a BurstPowerupBomb for PowerupBomb.
        auto* bomb = static_cast<BurstPowerupBomb*>(burst.get());
        for (const auto& path : move->paths)
            bomb->addField(takeField(path->points.front()));
        collection->add(std::move(burst));
    } else {
        for (const auto& path : move->paths)
            if (FieldSprite* sprite = takeField(path->points.front()))
                collection->add(burstManager->createBurstPowerup(type, sprite, this, boardType, 0));
    }
    burstManager->add(std::move(collection));
    burstManager->run();
    const float half = burstManager->duration / 2;
    replaceSequence(kTagPowerup, half, [this] { animationPowerupFinishedCallback(); });
    return half;
}

float BoardView::animateStarsChainMove(ActionMove* move, float wait) {
    auto collection = std::make_unique<BurstCollection>(gameController, this, Burst::BurstTypeCollectStar);
    for (const auto& path : move->paths) {
        FieldSprite* sprite = takeField(path->points.front());
        if (!sprite)
            continue;
        Ptr<FieldSprite> keep(sprite);
        if (auto burst =
                burstManager->createBurst(sprite, this, getGame()->getBoardType(), Burst::BurstTypeCollectStar, wait))
            collection->add(std::move(burst));
        else
            sprite->removeFromParent();
    }
    // Has to be read before the collection is moved away on the next line.
    const bool made = !collection->bursts.empty();
    burstManager->add(std::move(collection));
    burstManager->run();
    return made ? burstManager->duration / 2 : 0;
}

// Puts a new sprite into the path's first cell and lets it grow there. Position and slot are set
// before the animation, which scales from 0 to the base scale.
FieldSprite* BoardView::popInField(const Path& path, float wait) {
    FieldSprite* sprite = createFieldSprite(path.field);
    if (!sprite)
        return nullptr;
    const PathPoint cell = path.points.front();
    updateFieldSpritePosition(sprite, cell.x, cell.y);
    addField(cell.x, cell.y, sprite);
    sprite->animateIn(wait, 0.2f);
    // The full turn started by animateIn ends at the angle it began with, so the field comes to
    // rest at path.rotation.
    sprite->setRotation(path.rotation);
    return sprite;
}

float BoardView::animateChainRefillMove(ActionMove* move, float wait) {
    for (const auto& path : move->paths)
        popInField(*path, wait);
    return 0;
}

// The answer is the latest animationEnd, which includes the wait: with a wait of 0.4 it is 0.6.
// With no sprite made it is 0.
float BoardView::animateChainMoveUndo(ActionMove* move, float wait) {
    float latest = 0;
    for (const auto& path : move->paths)
        if (const FieldSprite* sprite = popInField(*path, wait))
            latest = std::max(latest, sprite->animationEnd);
    return latest;
}

void BoardView::advanceTutorial() {
    // The hint to show follows from the moves in effect, however many animations ended since: an undo or a restart
    // during a move's animation must not move it on twice.
    Game* game = getGame();
    // With three actions in the history the index becomes 2; with none, or no history, it is -1.
    if (game && game->isTutorial() && showsGameBoard())
        game->hintStepIndex = static_cast<int>(shownBoard->history ? shownBoard->history->actions.size() : 0) - 1;
    gameController->doTutorial();
}

void BoardView::animationBoardFinishedCallback() {
    gameController->resetAnimation();
    gameController->checkForPushedStates();
    advanceTutorial();
}

void BoardView::animationMoveUndoFinishedCallback(ActionBoard* action) {
    gameController->resetAnimation();
    gameController->boardMoveUndoFinished(action);
    advanceTutorial();
}

void BoardView::animationPowerupFinishedCallback() {
    stopAllActionsByTag(kTagPowerup);
    gameController->dispatchEvent(EventPowerupAnimationEnd);
}

// Moves each sprite out of the board at once and lets it fly back to its place. The answer is the
// longest start delay, not the time of landing, which comes 0.5 to 1 s after each delay.
float BoardView::animateFieldsIn() {
    float latest = 0;
    if (!fieldSprites)
        return latest;
    const float w = boardArea.size.width;
    const float h = boardArea.size.height;
    const float hw = w / 2;
    const float hh = h / 2;
    for (int x = 0; x < fieldSprites->width; ++x) {
        for (int y = 0; y < fieldSprites->height; ++y) {
            FieldSprite* sprite = fieldSprites->at(x, y);
            if (!sprite)
                continue;
            const float wait = 0.3f * Misc::getNextFloat();
            // Read before setPosition overwrites it, as the flight needs it as its goal.
            const Vec2 home = sprite->getPosition();
            // Out of the board, beyond the quadrant of the sprite's own place: above or below it, or beside it.
            const float signY = home.y > hh ? 1.0f : -1.0f;
            // A sprite exactly on the horizontal midline counts as lower for signY but flies in
            // from the right, whatever its x.
            const bool leftward = home.y > hh ? home.x <= hw : home.y < hh && home.x <= hw;
            const float signX = leftward ? -1.0f : 1.0f;
            Vec2 start;
            if (Misc::getNextBool()) {
                start.x = hw + signX * Misc::getNextFloat(0, 0.6f * w);
                // On a board 600 high, an upper sprite starts at y 900 to 1050 and a lower one at
                // -300 to -450, at least half a height clear of the edge.
                start.y = hh + signY * (0.5f * h + Misc::getNextFloat(0.5f * h, 0.75f * h));
            } else {
                start.x = hw + signX * (0.5f * w + Misc::getNextFloat(0.5f * w, 0.75f * w));
                start.y = hh + signY * Misc::getNextFloat(0, 0.6f * h);
            }
            sprite->setPosition(start);
            sprite->runAction(sequence(delay(wait), easeBackOut(moveTo(Misc::getNextFloat(0.5f, 1.0f), home))));
            latest = std::max(latest, wait);
        }
    }
    return latest;
}

float BoardView::animateFieldsOut(float wait) {
    if (!fieldSprites)
        return wait;
    int n = 0;
    // Counted beforehand because the collection is created with the number of fields, and an empty
    // grid must end here without one.
    for (const FieldSprite* sprite : *fieldSprites)
        n += sprite ? 1 : 0;
    if (n == 0)
        return wait;
    auto collection = burstManager->createBurstCollection(nullptr, n);
    float latest = 0;
    for (int x = 0; x < fieldSprites->width; ++x) {
        for (int y = 0; y < fieldSprites->height; ++y) {
            FieldSprite* sprite = takeField({x, y});
            if (!sprite)
                continue;
            Ptr<FieldSprite> keep(sprite);
            if (auto burst =
                    burstManager->createBurst(sprite, this, getGame()->getBoardType(), collection->burstType, 0))
                collection->add(std::move(burst));
            else
                sprite->removeFromParent();
            latest = std::max(latest, wait + 0.1f * Misc::getNextFloat());
        }
    }
    burstManager->add(std::move(collection));
    burstManager->run();
    return latest + 0.5f;
}

// Starts the flight in or out and queues its end callback at 1.5 times the answer: 0.6 s brings it
// after 0.9 s.
float BoardView::animateFields(bool in, float wait) {
    // A rebuild of the fields makes every pending end of a move or an undo obsolete: the fields flying in bring the
    // hint that belongs to the board as it now stands.
    stopAllActionsByTag(kTagBoardFinished);
    stopAllActionsByTag(kTagUndo);
    if (in) {
        const float answer = animateFieldsIn();
        replaceSequence(kTagFieldsIn, 1.5f * answer, [this] { animationFieldsInCallback(); });
        return answer;
    }
    const float answer = animateFieldsOut(wait);
    replaceSequence(kTagFieldsOut, 1.5f * answer, [this] { animationFieldsOutCallback(); });
    return answer;
}

float BoardView::animateIn(float wait) {
    return std::max(animateFields(true, wait + 0.4f), 0.0f);
}

float BoardView::animateOut(float wait) {
    return std::max(animateFields(false, wait), 0.0f);
}

void BoardView::animationFieldsInCallback() {
    stopAllActionsByTag(kTagFieldsIn);
    gameController->dispatchEvent(EventBoardFieldsIn);
    advanceTutorial();
}

void BoardView::animationFieldsOutCallback() {
    stopAllActionsByTag(kTagFieldsOut);
    gameController->dispatchEvent(EventBoardFieldsOut);
}

// The new sprites must be in the grid before the flight starts, since animateFieldsIn only moves
// what it finds there.
void BoardView::animationFieldsRestartedCallback() {
    stopAllActionsByTag(kTagFieldsRestarted);
    clearFields();
    initFields();
    animateFields(true, 0);
}

void BoardView::animationNextLevelCallback() {
    stopAllActionsByTag(kTagNextLevel);
    resetBoard();
    animateIn(0);
}

} // namespace trove
