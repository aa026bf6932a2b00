/*
 * Builds the sprite grids of a board, turns touches into calls on the game, and keeps the chain
 * and hint looks in step with the model. `resetBoard` is the entry point: it drops the old grids,
 * takes the game's current board as `shownBoard` and has `initBoard` build tiles first and fields
 * on top of them. Touch and chain handlers first ask `showsGameBoard`, so a view left with an
 * earlier board does nothing. The grids hold plain pointers to sprites that are children of this
 * node, so a slot and its child have to change together.
 */
#include "board/BoardView.h"

#include "app/controller/GameController.h"
#include "app/services/SkinManager.h"
#include "board/BoardViewListener.h"
#include "board/bursts/BurstManager.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/input/Listeners.h"
#include "model/Misc.h"
#include "model/board/Board.h"
#include "model/board/BoardTile.h"
#include "model/game/Game.h"

#include <algorithm>
#include <utility>

namespace trove {

// With `tileWidth` still 0, thresholds of -1 are all below the width, so `initSkinLevel` falls
// through to a scale of 1 until `initBoard` sets real ones.
BoardView::BoardView(GameController* controller, Rect area) : boardArea(area), gameController(controller) {
    setSkinLevels(-1, -1, -1, -1);
}

// The burst manager was given this view, so it goes first, while the view's other members still
// exist. `Engine::find` is asked because the view may outlive the engine, and `Engine::get` is
// only for a running one.
BoardView::~BoardView() {
    burstManager.reset();
    if (touchListener && Engine::find())
        Engine::get().getEvents().remove(touchListener.get());
}

bool BoardView::init() {
    if (!burstManager)
        burstManager = std::make_unique<BurstManager>(gameController, this);
    return true;
}

// Null without a controller or a running game; callers that don't check have to be reached only
// after `showsGameBoard` or a built board.
Game* BoardView::getGame() const {
    return gameController ? gameController->game.get() : nullptr;
}

int BoardView::columns() const {
    return fieldSprites ? fieldSprites->width : 0;
}

int BoardView::rows() const {
    return fieldSprites ? fieldSprites->height : 0;
}

// The order of the tests matters: `shownBoard` is read only once it has proved to be the game's
// present board, so a pointer to a board the game has dropped is compared but not followed. The
// size test also refuses a grid whose shape no longer matches the model.
bool BoardView::showsGameBoard() const {
    const Game* game = getGame();
    return shownBoard && game && game->getBoard() == shownBoard && fieldSprites &&
           fieldSprites->width == shownBoard->width && fieldSprites->height == shownBoard->height;
}

// Removes every entry equal to the pointer, so a listener that was added twice is gone after one
// call.
void BoardView::removeListener(BoardViewListener* listener) {
    std::erase(listeners, listener);
}

// The callbacks capture `this`, so the listener lives just from entering the scene to leaving it;
// `onExit` takes it out of the event system before letting it go.
void BoardView::onEnter() {
    Node::onEnter();
    touchListener = create<TouchListener>();
    touchListener->swallowsTouches = true;
    touchListener->onBegan = [this](const Touch& touch) { return touchBegan(touch); };
    touchListener->onMoved = [this](const Touch& touch) { touchMoved(touch); };
    touchListener->onEnded = [this](const Touch& touch) { touchEnded(touch); };
    Engine::get().getEvents().add(touchListener.get(), kTouchPriority);
}

void BoardView::onExit() {
    if (touchListener)
        Engine::get().getEvents().remove(touchListener.get());
    touchListener.reset();
    Node::onExit();
}

bool BoardView::takesTouches() const {
    return touchEnabled && getGame() && !getGame()->levelEnded && showsGameBoard();
}

// Tests the sprites' present bounding boxes rather than computing a cell from the tile size, so a
// cell without a field sprite is not hit, and a sprite in motion is hit where it is drawn. The
// point must already be in this node's space.
PathPoint BoardView::cellAt(Vec2 point) const {
    if (!fieldSprites)
        return {-1, -1};
    for (int x = 0; x < fieldSprites->width; ++x)
        for (int y = 0; y < fieldSprites->height; ++y)
            if (const FieldSprite* sprite = fieldSprites->at(x, y); sprite && sprite->getBoundingBox().contains(point))
                return {x, y};
    return {-1, -1};
}

bool BoardView::touchBegan(const Touch& touch) {
    if (!takesTouches())
        return false;
    const PathPoint cell = cellAt(convertToNodeSpace(touch.location));
    if (cell.x < 0)
        return false;
    getGame()->touchDown(cell.x, cell.y);
    return true;
}

// Unlike `touchBegan`, this passes on a miss too: a finger that slides off the fields reaches the
// game as cell (-1, -1).
void BoardView::touchMoved(const Touch& touch) {
    if (!takesTouches())
        return;
    const PathPoint cell = cellAt(convertToNodeSpace(touch.location));
    getGame()->touchMove(cell.x, cell.y);
}

void BoardView::touchEnded(const Touch& touch) {
    if (takesTouches()) {
        const PathPoint cell = cellAt(convertToNodeSpace(touch.location));
        getGame()->touchUp(cell.x, cell.y);
    }
    // Runs even when the touch is no longer taken, for example because the level ended under the
    // finger; otherwise the lit sprites would keep their look.
    clearChainLook();
}

void BoardView::onBoardChainCreated() {
    activateChain();
}

void BoardView::onBoardChainObsolete() {
    deactivateChain();
}

void BoardView::onBoardChainHintCreated() {
    activateChainHint();
}

void BoardView::onBoardChainHintObsolete() {
    deactivateChainHint();
}

void BoardView::activateChain() {
    if (!showsGameBoard())
        return;
    for (const BoardField* field : shownBoard->chain)
        if (FieldSprite* sprite = getField(field->x, field->y)) {
            sprite->activateInChain(0);
            // Remembered apart from the model, because `shownBoard->chain` may have changed by the
            // time the look has to go.
            lit.emplace_back(sprite);
        }
}

// Goes through the model's present chain first, then through `lit`, which catches sprites lit
// earlier whose fields have since left the chain.
void BoardView::deactivateChain() {
    if (!showsGameBoard())
        return;
    for (const BoardField* field : shownBoard->chain)
        if (FieldSprite* sprite = getField(field->x, field->y))
            sprite->deactivateInChain(0);
    clearChainLook();
}

// `lit` is emptied before the loop, and its `Ptr` entries keep sprites alive that have left the
// scene meanwhile. Comparing each with the grid slot at its own column and row skips those that
// were removed or replaced.
void BoardView::clearChainLook() {
    for (const Ptr<FieldSprite>& sprite : std::exchange(lit, {}))
        if (getField(sprite->column, sprite->row) == sprite.get() && sprite->isInChainLook())
            sprite->deactivateInChain(0);
}

void BoardView::activateChainHint() {
    if (!showsGameBoard())
        return;
    for (const FieldRef& field : shownBoard->hintChain)
        if (FieldSprite* sprite = getField(field->x, field->y))
            sprite->activateChainHint(0);
}

// Takes the look from every sprite whose cell is not in the current `hintChain`, not from a
// remembered list. Cells that are still hinted keep theirs, and an empty `hintChain` clears the
// whole board.
void BoardView::deactivateChainHint() {
    if (!showsGameBoard())
        return;
    for (FieldSprite* sprite : *fieldSprites) {
        if (!sprite)
            continue;
        const bool hinted = std::any_of(shownBoard->hintChain.begin(), shownBoard->hintChain.end(), [&](auto& field) {
            return field->x == sprite->column && field->y == sprite->row;
        });
        if (!hinted)
            sprite->deactivateChainHint(0);
    }
}

// Needs `init` to have run, since the burst manager is used unchecked. Without a game the grids
// stay empty, yet the listeners still hear both the start and the end.
void BoardView::resetBoard() {
    // Ends the view's own pending sequences, so that a callback timed for the old board does not
    // run on the new one.
    stopAllActions();
    // Loops over a copy, so a listener may add or remove listeners from inside the call without
    // upsetting the iteration.
    for (BoardViewListener* listener : std::vector(listeners))
        listener->onResetStart();
    burstManager->clear();
    clearTiles();
    clearFields();
    const Game* game = getGame();
    shownBoard = game ? game->getBoard() : nullptr;
    if (shownBoard)
        initBoard();
    for (BoardViewListener* listener : std::vector(listeners))
        listener->onResetEnd();
}

// Only valid after a `resetBoard` that found a board: `initFields` reads `shownBoard`, and the new
// sprites take their places from the tiles.
void BoardView::restartFields() {
    clearFields();
    initFields();
}

void BoardView::setSkinLevels(float t0, float t1, float t2, float t3) {
    skinLevelThresholds[0] = t0;
    skinLevelThresholds[1] = t1;
    skinLevelThresholds[2] = t2;
    skinLevelThresholds[3] = t3;
    initSkinLevel();
}

// Picks the smallest threshold that still covers the cell width and divides it by the largest.
// With 140, 84, 56 and 28, a cell 60 wide is over 56 but within 84, giving 84 / 140 = 0.6; one 28
// wide gives 0.2, and one over 84 gives 1.
void BoardView::initSkinLevel() {
    const float* t = skinLevelThresholds;
    const float w = tileWidth;
    if (w <= t[3])
        skinScale = t[3] / t[0];
    else if (w <= t[2])
        skinScale = t[2] / t[0];
    else if (w <= t[1])
        skinScale = t[1] / t[0];
    else
        skinScale = 1;
}

// The order is fixed by what each step reads: the skin scale needs `tileWidth` from `sizeCells`,
// field sprites need that scale and the tiles' positions, and the real size is measured from the
// placed tiles.
void BoardView::initBoard() {
    sizeCells();
    setSkinLevels(140, 84, 56, 28);
    initTiles();
    initFields();
    initFrames();
    calculateRealSize();
    setContentSize({getBoardWidth(), getBoardHeight()});
}

void BoardView::initTiles() {
    tileSprites = std::make_unique<Array2d<TileSprite*>>(shownBoard->width, shownBoard->height);
    for (int y = shownBoard->height - 1; y >= 0; --y) {
        for (int x = 0; x < shownBoard->width; ++x) {
            BoardTile* tile = shownBoard->getTile(x, y);
            if (!tile)
                continue;
            TileSprite* sprite = TileSprite::create(tile, getTileSpriteIcon(tile, x, y));
            if (!sprite)
                continue;
            sprite->setNewSize(tileWidth, tileHeight);
            placeTile(*sprite, x, y);
            addTile(x, y, sprite);
        }
    }
}

void BoardView::initFields() {
    fieldSprites = std::make_unique<Array2d<FieldSprite*>>(shownBoard->width, shownBoard->height);
    for (int y = shownBoard->height - 1; y >= 0; --y) {
        for (int x = 0; x < shownBoard->width; ++x) {
            BoardField* field = shownBoard->getField(x, y);
            // A slot that is already filled is left alone, since `addField` would take its sprite
            // off the board.
            if (!field || fieldSprites->at(x, y))
                continue;
            if (FieldSprite* sprite = createFieldSprite(field))
                addField(x, y, sprite);
        }
    }
}

// Null when no sprite could be made, and the cell then stays empty. The skin scale is set before
// `fitFieldSprite`, so the layout's fitting finds it on the sprite.
FieldSprite* BoardView::createFieldSprite(BoardField* field) {
    FieldSprite* sprite =
        FieldSprite::create(field, gameController->skinManager->getSkinField(field->type, getGame()->getBoardType()));
    if (!sprite)
        return nullptr;
    sprite->skinScale = skinScale;
    fitFieldSprite(*sprite);
    updateFieldSpritePosition(sprite, field->x, field->y);
    return sprite;
}

// The cell is recorded even where there is no tile; the sprite then just keeps its old position.
void BoardView::updateFieldSpritePosition(FieldSprite* sprite, int x, int y) {
    sprite->column = x;
    sprite->row = y;
    if (const TileSprite* tile = getTile(x, y))
        sprite->setPosition(tile->getPosition());
}

std::string BoardView::getTileSpriteIcon(const BoardTile* tile, int, int) const {
    return tilePicture(tile->type);
}

Vec2 BoardView::tileOffset(PathPoint a, PathPoint b) const {
    const TileSprite* from = getTile(a.x, a.y);
    const TileSprite* to = getTile(b.x, b.y);
    return from && to ? to->getPosition() - from->getPosition() : Vec2{0, 0};
}

// Each path's segments are started first and the grid is updated straight after, without waiting
// for the animations. From then on the grid shows where the sprites will end, not where they are
// drawn.
float BoardView::playSegments(const ActionMove& move, bool backwards,
                              const std::function<float(const Segment&)>& play) {
    // A field may move in more than one path of a move, and a path may end on a cell whose sprite has yet to leave:
    // such a sprite waits aside until its own path comes.
    std::vector<FieldSprite*> waiting;
    // Played forwards, a path's sprite is found by its model field; backwards, by the cell it
    // starts from. The waiting list is used when the grid has no match, and a sprite taken from it
    // is struck off.
    auto take = [&](const Path& path, PathPoint start) -> FieldSprite* {
        FieldSprite* sprite = backwards ? getField(start.x, start.y) : findField(path.field);
        const auto aside = std::find_if(waiting.begin(), waiting.end(), [&](const FieldSprite* candidate) {
            return backwards ? candidate->column == start.x && candidate->row == start.y
                             : candidate->field == path.field;
        });
        if (!sprite && aside != waiting.end())
            sprite = *aside;
        if (aside != waiting.end() && *aside == sprite)
            waiting.erase(aside);
        return sprite;
    };
    float longest = 0;
    int previousColumn = -1;
    for (std::size_t i = 0; i < move.paths.size(); ++i) {
        const Path& path = *move.paths[backwards ? move.paths.size() - 1 - i : i];
        if (path.points.empty())
            continue;
        // A copy, because playing backwards reverses it and the move's own path must stay as it
        // is.
        std::vector<PathPoint> points = path.points;
        if (backwards)
            std::reverse(points.begin(), points.end());
        FieldSprite* sprite = take(path, points.front());
        if (!sprite)
            continue;
        // False for the first path played, as no column precedes it. Paths starting in columns 2,
        // 2 and 3 give false, false and true; skipped paths don't count.
        const bool newColumn = previousColumn >= 0 && points.front().x != previousColumn;
        previousColumn = points.front().x;
        for (std::size_t k = 1; k < points.size(); ++k)
            longest = std::max(longest, play({sprite, points[k - 1], points[k], newColumn, k == 1}));
        FieldSprite*& from = fieldSprites->at(points.front().x, points.front().y);
        // The slot may already hold another sprite. Say A moves from (0, 2) to (0, 1) before B
        // leaves (0, 1) for (0, 0): A takes the slot and B waits aside. When B's turn comes,
        // clearing (0, 1) blindly would lose A.
        if (from == sprite)
            from = nullptr;
        FieldSprite*& to = fieldSprites->at(points.back().x, points.back().y);
        if (to && to != sprite)
            waiting.push_back(to);
        to = sprite;
        sprite->column = points.back().x;
        sprite->row = points.back().y;
    }
    return longest;
}

// The extremes start at 0, so the origin is always within the measured span. Only tiles that exist
// count, and the layout's `calculateRealWidth` and `calculateRealHeight` turn the span of
// positions into a size.
void BoardView::calculateRealSize() {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const TileSprite* sprite : *tileSprites) {
        if (!sprite || !sprite->tile || !sprite->tile->exists)
            continue;
        const Vec2 p = sprite->getPosition();
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    boardWidth = calculateRealWidth(minX, maxX);
    boardHeight = calculateRealHeight(minY, maxY);
}

// Any sprite already on the cell is taken out first, or it would stay a child of the view with no
// slot pointing to it.
void BoardView::addField(int x, int y, FieldSprite* sprite) {
    removeField(x, y);
    fieldSprites->at(x, y) = sprite;
    addChild(sprite, 2);
}

void BoardView::addTile(int x, int y, TileSprite* sprite) {
    tileSprites->at(x, y) = sprite;
    addChild(sprite, 1);
}

TileSprite* BoardView::getTile(int x, int y) const {
    return tileSprites ? tileSprites->at(x, y) : nullptr;
}

// Cells off the grid answer null, which lets callers pass the (-1, -1) of a missed touch.
FieldSprite* BoardView::getField(int x, int y) const {
    if (!fieldSprites || x < 0 || y < 0 || x >= fieldSprites->width || y >= fieldSprites->height)
        return nullptr;
    return fieldSprites->at(x, y);
}

// The slot is emptied before the sprite leaves its parent, because that may free it and the grid's
// pointer does not keep it alive.
void BoardView::removeField(int x, int y) {
    if (FieldSprite* sprite = getField(x, y)) {
        fieldSprites->at(x, y) = nullptr;
        sprite->stopAllActions();
        sprite->removeFromParent();
    }
}

void BoardView::removeTile(int x, int y) {
    if (TileSprite* sprite = getTile(x, y)) {
        tileSprites->at(x, y) = nullptr;
        sprite->stopAllActions();
        sprite->removeFromParent();
    }
}

void BoardView::clearFields() {
    if (!fieldSprites)
        return;
    for (FieldSprite* sprite : *fieldSprites)
        if (sprite) {
            sprite->stopAllActions();
            sprite->removeFromParent();
        }
    fieldSprites.reset();
}

void BoardView::clearTiles() {
    if (!tileSprites)
        return;
    for (TileSprite* sprite : *tileSprites)
        if (sprite) {
            sprite->stopAllActions();
            sprite->removeFromParent();
        }
    tileSprites.reset();
}

// Searches by the identity of the model field, so it finds the sprite even when the field's own
// coordinates have already moved on.
FieldSprite* BoardView::findField(const BoardField* field) const {
    if (!fieldSprites || !field)
        return nullptr;
    for (int x = 0; x < fieldSprites->width; ++x)
        for (int y = 0; y < fieldSprites->height; ++y)
            if (FieldSprite* sprite = fieldSprites->at(x, y); sprite && sprite->field == field)
                return sprite;
    return nullptr;
}

// Asks only whether some sprite stands on the field's current cell; it need not be the sprite of
// this very field, which `findField` would tell.
bool BoardView::doesFieldExist(const BoardField* field) const {
    return field && getField(field->x, field->y) != nullptr;
}

// Only the first cell of each path is checked, and a move without paths counts as valid.
bool BoardView::isMoveValid(const ActionMove* move) const {
    return std::all_of(move->paths.begin(), move->paths.end(), [this](const auto& path) {
        return !path->points.empty() && getField(path->points.front().x, path->points.front().y) != nullptr;
    });
}

Sprite* BoardView::createFrame(const std::string& frameName) const {
    SpriteFrame* frame = Engine::get().getTextures().getFrameOrPicture(frameName);
    return frame ? create<Sprite>(frame) : nullptr;
}

// Answers the latest start time, not the end of the animations. With a delay of 0.5 and random
// draws of 0.2 and 0.9, two tiles start at 0.52 and 0.59 and the answer is 0.59. Without any tile
// sprites it is 0, whatever the delay.
float BoardView::animateTiles(bool in, float delay) {
    float latest = 0;
    if (!tileSprites)
        return latest;
    for (TileSprite* sprite : *tileSprites) {
        if (!sprite)
            continue;
        const float start = delay + 0.1f * Misc::getNextFloat();
        in ? sprite->animateIn(start) : sprite->animateOut(start);
        latest = std::max(latest, start);
    }
    return latest;
}

} // namespace trove
