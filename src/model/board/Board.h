#pragma once

#include "model/action/ActionBoard.h"
#include "model/action/ActionHistory.h"
#include "model/board/Array2d.h"
#include "model/board/BoardData.h"
#include "model/board/BoardField.h"
#include "model/board/BoardRegion.h"
#include "model/board/BoardTile.h"
#include "model/board/BoardTypes.h"

#include <memory>
#include <span>
#include <vector>

namespace trove {

/// One level's playing area while it runs: a grid of cells, each holding at most one field, and everything the rules
/// keep beside it (the current group, the tutorial hint, the action being recorded, the undo history, the start
/// layout, the counts of fields left).
///
/// Cells are addressed by column x and row y, row 0 at the top, column first, but for `checkMove`. A tap finds a
/// group (`findChain`), `startAction` takes it off and lets the rest settle by the gravity of the level's regions,
/// recording every step into an `ActionBoard`; `undoStart` and `undoMove` take the newest action back. The three
/// grid shapes differ in their neighbours, their bomb and their cascading falls: `BoardNormal`, `BoardVertical`
/// (columns staggered) and `BoardHorizontal` (rows staggered).
///
/// Fields are shared between the grid and the paths that name them (see `BoardField`): one that leaves the grid
/// lives on as long as a recorded path, or the hint group, still refers to it.
class Board {
public:
    /// The board of a level's shape; null for a number that names no shape.
    [[nodiscard]] static std::unique_ptr<Board> create(BoardType type);

    virtual ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    /// The level's preset regions, kept but not used to settle.
    void addRegions(std::vector<std::unique_ptr<BoardRegion>> presets);
    /// Builds the grid from the level, once, after `rescue`, `refill` and `randomize` are set. Keeps the data.
    void resize(std::unique_ptr<BoardData> data);
    /// Back to the saved start layout.
    void restart();
    /// Back to the level's layout, shuffled anew where the level asks; that becomes the saved start layout.
    void restartNew();

    /// The field on a cell inside the grid, or null.
    [[nodiscard]] BoardField* getField(int x, int y) const { return fields->rows[y][x]; }
    /// The tile of a cell inside the grid; every cell has one.
    [[nodiscard]] BoardTile* getTile(int x, int y) const { return tiles->rows[y][x].get(); }
    [[nodiscard]] bool isTileValid(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    [[nodiscard]] bool isTileFull(int x, int y) const { return getTile(x, y)->type != TileTypeEmpty; }
    [[nodiscard]] bool isTileEmpty(int x, int y) const { return getTile(x, y)->type == TileTypeEmpty; }
    [[nodiscard]] bool isTileFullAndValid(int x, int y) const { return isTileValid(x, y) && isTileFull(x, y); }
    /// Inside the grid, and holding no field or one that is not a star.
    [[nodiscard]] bool isFieldValid(int x, int y) const;
    /// The six ordinary kinds.
    [[nodiscard]] static bool isField(FieldType type) { return type >= FieldType1 && type <= FieldType6; }
    [[nodiscard]] int getAnyFieldTypeCount(FieldType type) const;

    /// A tap: the connected group of the field's kind, at least two. True when `chain` holds it. A cell outside the
    /// grid or holding a star leaves `chain` as it was.
    [[nodiscard]] bool findChain(int x, int y);
    /// The hammer: the one field.
    [[nodiscard]] bool findChainSingle(int x, int y);
    /// The wand: the field, then every other of its kind, row by row.
    [[nodiscard]] bool findChainWithType(int x, int y);
    /// The bomb: the field and its neighbours but stars, at least two.
    [[nodiscard]] bool findChainAround(int x, int y);
    /// The tutorial's hint: a found group goes to `hintChain`, and `chain` is left empty.
    [[nodiscard]] bool findChainHint(int x, int y);
    [[nodiscard]] bool isInChain(int x, int y) const;
    [[nodiscard]] bool isInChainHint(int x, int y) const;
    /// In `chain` but not its first entry (for the bomb, the centre).
    [[nodiscard]] bool isInChainButNotFirst(int x, int y) const;
    /// Two neighbouring fields of one ordinary kind somewhere.
    [[nodiscard]] bool isMovePossible() const;
    /// How many fields of a kind the last removed group held.
    [[nodiscard]] int getChainFieldTypeCount(FieldType type) const;
    /// Whether a neighbour of cell (x, y) holds a field of the kind. The row comes first.
    [[nodiscard]] bool checkMove(int y, int x, FieldType type) const;

    /// Takes `chain` off as a tap and settles the board into a new `currentAction`.
    void startAction();
    /// The same for the fields a powerup chose.
    void startPowerupAction(PowerupType type);
    /// The board view has taken the action over. On refill levels, which keep no history, the action is deleted.
    void endAction(ActionBoard* action);
    [[nodiscard]] bool isUndo() const { return history && !history->empty(); }
    /// Takes the newest action off the history; the caller undoes its steps, last first, then deletes it.
    [[nodiscard]] std::unique_ptr<ActionBoard> undoStart();
    /// Takes one step back, its paths last first.
    void undoMove(ActionMove& move);
    void undoEnd() {}
    void clearHistory();

    /// Lets the fields move by their regions until nothing moves, rescuing stars and refilling on the way, each
    /// step appended to `currentAction`. Stops too when the layout comes back to one it had already passed through.
    void moveFields();

    BoardType boardType;
    int width = 0;
    int height = 0;
    /// Null where a cell holds no field.
    std::unique_ptr<Array2d<BoardField*>> fields;
    std::unique_ptr<Array2d<std::unique_ptr<BoardTile>>> tiles;
    /// Falls cascade past obstacles.
    const bool cascade;
    /// The current group, as found.
    std::vector<BoardField*> chain;
    /// The tutorial's hint group; holds its fields even once they have left the grid.
    std::vector<FieldRef> hintChain;
    std::vector<std::unique_ptr<BoardRegion>> regions;
    /// The action being recorded, or the last one while the board still holds it; owned by the history, or until it
    /// ends on a refill level.
    ActionBoard* currentAction = nullptr;
    std::unique_ptr<ActionHistory> history = std::make_unique<ActionHistory>();
    /// Ordinary fields on the board; refills do not count.
    int fieldsLeft = 0;
    int fieldsAtStart = 0;
    /// The start layout that `restart` returns to; holds a kind where a field stood.
    std::unique_ptr<Array2d<FieldType>> savedFields;
    int actionsInFlight = 0;
    /// Set by the game before `resize`: stars are rescued on target cells; empty cells refill (and there is no
    /// undo); the ordinary fields are shuffled at the start.
    bool rescue = false;
    bool refill = false;
    bool randomize = false;
    /// The kinds of the last removed group in order of first appearance, and how many fields of each.
    std::vector<FieldType> lastChainTypes;
    std::vector<int> lastChainCounts;
    std::unique_ptr<BoardData> boardData;
    /// The target cells, row by row.
    std::vector<PathPoint> targetCells;

protected:
    Board(BoardType type, bool cascade);

    /// The columns x0 to x1 - 1 and rows y0 to y1 - 1 of a region.
    struct Area {
        int x0;
        int x1;
        int y0;
        int y1;
    };

    /// The directions to the eight cells around a field, in the order the group search looks at them.
    enum Link : int { LinkLeft, LinkRight, LinkUp, LinkDown, LinkUpLeft, LinkUpRight, LinkDownLeft, LinkDownRight };
    /// The two diagonal neighbours of a cell, if the grid has any.
    [[nodiscard]] virtual std::span<const Link> diagonals(int x, int y) const = 0;
    /// Sets a new tile's parity flags.
    virtual void setParity(BoardTile& tile) const = 0;
    /// Fills `chain` with the bomb's fields around cell (x, y).
    virtual void createChainAround(int x, int y) = 0;

    /// Straight falls toward row y1 - 1 or y0; null when nothing moved.
    [[nodiscard]] std::unique_ptr<ActionMove> moveDown(const Area& area) { return fallStraight(area, 1); }
    [[nodiscard]] std::unique_ptr<ActionMove> moveUp(const Area& area) { return fallStraight(area, -1); }
    /// Closes empty columns toward column x0 or x1 - 1; null when nothing moved.
    [[nodiscard]] virtual std::unique_ptr<ActionMove> moveLeft(const Area& area) { return closeColumns(area, -1); }
    [[nodiscard]] virtual std::unique_ptr<ActionMove> moveRight(const Area& area) { return closeColumns(area, 1); }
    /// Cascading falls, appending one step per wave to `steps`. By default the square grid's: a straight fall, then a
    /// sweep in which each field tries one move of `moveFieldCascade`, again and again.
    virtual void moveDownCascade(std::vector<std::unique_ptr<ActionMove>>& steps, const Area& area);
    virtual void moveUpCascade(std::vector<std::unique_ptr<ActionMove>>& steps, const Area& area);
    /// One field's move in a cascade sweep toward `direction` (1 down, -1 up); false when it stays.
    [[nodiscard]] virtual bool moveFieldCascade(BoardField& field, const Area& area, int direction, PathPoint& to);

    /// The square grid's cascade step for one field: straight through free cells, else a diagonal slide.
    [[nodiscard]] bool cascadeStraight(const BoardField& field, const Area& area, int direction, PathPoint& to) const;
    [[nodiscard]] bool cascadeDiagonal(const BoardField& field, const Area& area, int direction, int side,
                                       PathPoint& to) const;
    /// A straight fall and a sweep, repeated until neither moves a field.
    void cascadeLoop(std::vector<std::unique_ptr<ActionMove>>& steps, const Area& area, int direction);

    [[nodiscard]] bool isFree(int x, int y) const { return fields->rows[y][x] == nullptr; }
    [[nodiscard]] bool isReal(int x, int y) const { return tiles->rows[y][x]->exists; }
    [[nodiscard]] bool isRealAndFree(int x, int y) const { return isReal(x, y) && isFree(x, y); }
    [[nodiscard]] bool isColumnEmpty(int column, int y0, int y1) const;
    /// Appends the cell's field to `chain`, if the cell lies in the grid and holds one.
    void addFieldToChain(int x, int y);
    /// The bomb's group: the field at (x, y), then those of the cells around that hold no star.
    void addChainAround(int x, int y, std::span<const PathPoint> around);
    /// Records a field's move to a cell as a two-point path of `step` (made at the first move), then makes it.
    void recordMove(std::unique_ptr<ActionMove>& step, ActionMove::ActionMoveType type, BoardField* field,
                    PathPoint to);
    /// Moves a field of the grid to a free cell, where it takes the cell's parity.
    void moveField(BoardField* field, int x, int y);

private:
    void clearAll();
    void clearFields();
    /// Empties the grid, the history and the last group for a new try; the tiles stay.
    void emptyForRestart();
    /// The level's layout, shuffled where it asks, becomes the start layout.
    void fillFromLevel();
    void initFields();
    void initTiles();
    void fillTilesWithFields();
    void fillTilesWithSavedFields();
    void randomizeFields();
    void saveFields();
    /// Puts a new field into a free cell. The grid is one of its holders.
    BoardField* placeNewField(FieldType type, int x, int y);
    /// Takes a field off the grid, which lets go of it.
    void takeOffGrid(BoardField* field);

    template <typename Builder>
    [[nodiscard]] bool findWith(int x, int y, std::size_t minimum, Builder build);
    void createChain(int x, int y);
    void resetFields();
    void clearChain() { chain.clear(); }
    void obsoleteChain();
    void calculateFieldsInChain();
    void clearFieldsInChain();
    void moveChainToAction(std::unique_ptr<ActionMove> move);

    void startRemoval(std::unique_ptr<ActionMove> move);
    [[nodiscard]] bool moveRegions();
    [[nodiscard]] std::unique_ptr<ActionMove> fallStraight(const Area& area, int direction);
    [[nodiscard]] std::unique_ptr<ActionMove> closeColumns(const Area& area, int direction);
    [[nodiscard]] bool findChainOfStars();
    [[nodiscard]] bool findChainOfRefilledFields();
    [[nodiscard]] FieldType getRandomFieldType() const;

    /// Refill levels' actions from their start until the board view ends them.
    std::vector<std::unique_ptr<ActionBoard>> unfiledActions;
};

} // namespace trove
