#pragma once

#include "board/FieldSprite.h"
#include "board/TileSprite.h"
#include "engine/scene/Node.h"
#include "model/action/ActionMove.h"
#include "model/board/Array2d.h"
#include "model/game/GameListener.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace trove {

class ActionBoard;
class Board;
class BoardTile;
enum TileType : int;
class BoardViewListener;
class BurstManager;
class GameController;
class Game;
class Sprite;
class TouchListener;
struct Touch;

/// The board of the running level on screen, and every change of it played out. It keeps a grid of field sprites
/// and a grid of tile sprites over the model's board, turns taps into cells for the game, shows the group under the
/// finger and the tutorial's hint, and plays each settled action move by move: removal bursts, falls and shifts,
/// powerup effects, rescues and refills, and the same backwards for an undo. When an action has played out it tells
/// the controller, which then pushes a pending level-end dialog.
///
/// A view belongs to the board it was built from: once the game has moved on to another board (while this one slides
/// out, say), it takes no more taps and plays no more actions. The three grid shapes are the layouts
/// `BoardViewNormal`, `BoardViewVertical` and `BoardViewHorizontal`, which supply the geometry, the frame and the
/// falls. Everything runs on the engine thread.
class BoardView : public Node, public GameListener {
public:
    // The tags of the view's own timed sequences.
    static constexpr int kTagUndo = 302;
    static constexpr int kTagFieldsRestarted = 305;
    static constexpr int kTagNextLevel = 306;
    static constexpr int kTagBoardFinished = 307;
    static constexpr int kTagFieldsIn = 308;
    static constexpr int kTagFieldsOut = 309;
    static constexpr int kTagPowerup = 310;
    static constexpr int kTouchPriority = 11;

    ~BoardView() override;

    /// Makes the burst manager, once.
    [[nodiscard]] bool init();

    void addListener(BoardViewListener* listener) { listeners.push_back(listener); }
    void removeListener(BoardViewListener* listener);
    void removeAllListeners() { listeners.clear(); }

    /// Builds or rebuilds the whole board from the game's board.
    void resetBoard();
    /// The field sprites anew from the model; tiles and frame stay.
    void restartFields();
    /// Every field leaves with a removal burst; answers how long to wait before rebuilding them.
    float animateOut(float wait);
    /// The fields fly in from outside the board; answers how long to wait.
    float animateIn(float wait);
    float animateFields(bool in, float wait);
    float animateFieldsIn();
    float animateFieldsOut(float wait);
    float animateTilesIn(float delay) { return animateTiles(true, delay); }
    float animateTilesOut(float delay) { return animateTiles(false, delay); }
    float animateTiles(bool in, float delay);

    void makeMove(ActionBoard* action);
    void makeMoveUndo(ActionBoard* action);

    virtual float getBoardHeight() const { return boardHeight; }
    virtual float getBoardWidth() const { return boardWidth; }

    // The game's events.
    void onLevelRestarted() override {}
    void onLevelRestartedNew() override {}
    void onLevelNext() override {}
    void onBoardChainCreated() override;
    void onBoardChainObsolete() override;
    void onBoardChainHintCreated() override;
    void onBoardChainHintObsolete() override;
    void onActionUndoMove(ActionBoard* action) override { makeMoveUndo(action); }
    void onPowerupDeactivated(Powerup*) override { clearChainLook(); }
    void onActionStart(ActionBoard*) override {}
    void onActionEnd(ActionBoard* action) override { makeMove(action); }

    void onEnter() override;
    void onExit() override;

    // The grids.
    void addField(int x, int y, FieldSprite* sprite);
    void addTile(int x, int y, TileSprite* sprite);
    [[nodiscard]] TileSprite* getTile(int x, int y) const;
    [[nodiscard]] FieldSprite* getField(int x, int y) const;
    void removeField(int x, int y);
    void removeTile(int x, int y);
    void clearFields();
    void clearTiles();
    [[nodiscard]] FieldSprite* findField(const BoardField* field) const;
    [[nodiscard]] bool doesFieldExist(const BoardField* field) const;
    [[nodiscard]] bool isMoveValid(const ActionMove* move) const;
    [[nodiscard]] Sprite* createFrame(const std::string& frameName) const;
    void setSkinLevels(float t0, float t1, float t2, float t3);

    /// Whether the view shows the board that the game is playing now.
    [[nodiscard]] bool showsGameBoard() const;
    /// The cell under a point of the view, or (-1, -1); the first sprite in column order wins.
    [[nodiscard]] PathPoint cellAt(Vec2 point) const;

    [[nodiscard]] float getTileWidth() const { return tileWidth; }
    [[nodiscard]] float getTileHeight() const { return tileHeight; }
    [[nodiscard]] float getTileSize() const { return tileSize; }
    [[nodiscard]] float getSkinScale() const { return skinScale; }
    [[nodiscard]] BurstManager* getBurstManager() const { return burstManager.get(); }
    [[nodiscard]] const Array2d<FieldSprite*>* getFieldSprites() const { return fieldSprites.get(); }
    [[nodiscard]] const Array2d<TileSprite*>* getTileSprites() const { return tileSprites.get(); }
    [[nodiscard]] Board* getShownBoard() const { return shownBoard; }
    [[nodiscard]] Game* getGame() const;

    bool touchEnabled = true;

    /// Nothing is built until `resetBoard`. The layouts are made by their `create`.
    BoardView(GameController* controller, Rect boardArea);

protected:
    /// Makes a layout's view, anchored at its lower left corner.
    template <typename Layout>
    [[nodiscard]] static Layout* createLayout(GameController* controller, Rect boardArea) {
        auto* view = trove::create<Layout>(controller, boardArea);
        if (!view->init())
            return nullptr;
        view->setAnchorPoint({0, 0});
        return view;
    }

    void initSkinLevel();
    /// Sizes the cells, builds tiles, fields and frame, and takes the board's size.
    virtual void initBoard();
    /// The cell size for the board area, and the scale that fits a tile picture into a cell.
    virtual void sizeCells() = 0;
    virtual void initTiles();
    /// Places a sized tile sprite on its cell.
    virtual void placeTile(TileSprite& sprite, int x, int y) = 0;
    /// A field sprite for every field of the model.
    virtual void initFields();
    virtual FieldSprite* createFieldSprite(BoardField* field);
    /// Fits a new field sprite to a cell.
    virtual void fitFieldSprite(FieldSprite& sprite) = 0;
    virtual void updateFieldSpritePosition(FieldSprite* sprite, int x, int y);
    [[nodiscard]] virtual std::string getTileSpriteIcon(const BoardTile* tile, int x, int y) const;
    /// The grid's cell picture for a kind of cell.
    [[nodiscard]] virtual std::string tilePicture(TileType type) const = 0;
    virtual void initFrames() {}
    virtual float animateChainMove(ActionMove* move);
    virtual float animateChainRefillMove(ActionMove* move, float wait);
    virtual float animatePowerupChainMove(ActionMove* move, PowerupType type);
    virtual float animateStarsChainMove(ActionMove* move, float wait);
    virtual float animateMove(ActionMove* move, float delay) = 0;
    virtual float animateChainMoveUndo(ActionMove* move, float wait);
    virtual float animateMoveUndo(ActionMove* move, float delay) = 0;
    virtual float calculateRealWidth(float, float) { return 0; }
    virtual float calculateRealHeight(float, float) { return 0; }

    void calculateRealSize();
    void activateChain();
    void deactivateChain();
    void activateChainHint();
    void deactivateChainHint();
    /// Every sprite that the chain look lit and that still stands on the board gets its plain look back: once the
    /// finger is up, the powerup disarmed or a move undone, no group is under the finger any more.
    void clearChainLook();
    /// One step of a path between neighbouring points, and the sprite that makes it.
    struct Segment {
        FieldSprite* sprite;
        PathPoint from;
        PathPoint to;
        /// The path's first point (last, played backwards) lies in another column than the previous path's.
        bool newColumn;
        /// The segment is its path's first.
        bool newPath;
    };
    /// Hands every segment of a fall or shift move to `play`, which starts its actions and answers its time; the
    /// grid then holds each sprite on its path's end. Played backwards, paths and points go in reverse order and a
    /// path's sprite is the one on its last cell. Answers the longest segment time.
    float playSegments(const ActionMove& move, bool backwards, const std::function<float(const Segment&)>& play);
    /// The tile of cell b's place minus cell a's.
    [[nodiscard]] Vec2 tileOffset(PathPoint a, PathPoint b) const;
    /// The sprite of a cell taken out of the grid, for a burst to take over.
    [[nodiscard]] FieldSprite* takeField(PathPoint cell);
    /// The sprite made anew for a path's field on its first cell, popping in after the delay.
    FieldSprite* popInField(const Path& path, float wait);

    void animationBoardFinishedCallback();
    void animationMoveUndoFinishedCallback(ActionBoard* action);
    void animationPowerupFinishedCallback();
    void animationFieldsInCallback();
    void animationFieldsOutCallback();
    void animationFieldsRestartedCallback();
    void animationNextLevelCallback();

    /// Replaces the view's sequence of the tag by a delay and a call.
    void replaceSequence(int tag, float wait, std::function<void()> then);
    /// Shows the tutorial's hint for the moves in effect.
    void advanceTutorial();

    [[nodiscard]] int columns() const;
    [[nodiscard]] int rows() const;

    Ptr<TouchListener> touchListener;
    Rect boardArea;
    GameController* gameController;
    std::unique_ptr<BurstManager> burstManager;
    float tileWidth = 0;
    float tileHeight = 0;
    float tileSize = 0;
    float boardWidth = 0;
    float boardHeight = 0;
    std::vector<BoardViewListener*> listeners;
    std::unique_ptr<Array2d<FieldSprite*>> fieldSprites;
    std::unique_ptr<Array2d<TileSprite*>> tileSprites;
    float skinLevelThresholds[4] = {-1, -1, -1, -1};
    float skinScale = 1;
    float tileScaleX = 1;
    float tileScaleY = 1;
    /// The board the view was built from.
    Board* shownBoard = nullptr;
    /// The sprites in the chain look.
    std::vector<Ptr<FieldSprite>> lit;

private:
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    [[nodiscard]] bool takesTouches() const;
    /// Whether every cell of the action lies on the view's grids.
    [[nodiscard]] bool fitsGrid(const ActionBoard& action) const;
};

} // namespace trove
