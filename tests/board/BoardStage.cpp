/*
 * Runs a real board view over sketched levels and compares what it shows with the model. play
 * writes the sketches as level files, loads a new game with one world, starts level 1 and has
 * showBoard build the view. Taps become touches at the place of the cell's sprite. The two checks
 * walk the board cell by cell and return their complaints as text, empty when nothing is wrong.
 */
#include "BoardStage.h"

#include "LevelSketch.h"
#include "app/render/CustomShaders.h"
#include "app/services/SkinManager.h"
#include "board/BoardViewHorizontal.h"
#include "board/BoardViewNormal.h"
#include "board/BoardViewVertical.h"
#include "model/Misc.h"
#include "model/board/Board.h"
#include "model/game/Game.h"
#include "model/progress/World.h"
#include "model/progress/WorldsManager.h"
#include "model/store/Storage.h"
#include "model/store/StorageConfig.h"
#include "model/store/StoragePoints.h"
#include "platform/Files.h"

#include <cmath>
#include <sstream>

namespace trove {

std::vector<double> EventLog::timesOf(int event) const {
    std::vector<double> times;
    for (const Entry& entry : entries)
        if (entry.event == event)
            times.push_back(entry.time);
    return times;
}

BoardStage::BoardStage() {
    // The effects draw their numbers at random: the same every run.
    Misc::seedTwister(1);
    // Set before the sheets are added, as their names are relative to gfx.
    Files::setSearchPaths({"gfx"});
    for (const char* sheet : {"sheets/sheet_main.plist", "sheets/sheet_extras.plist", "sheets/sheet_choose.plist"})
        (void)engine->getTextures().addSheet(sheet);
    (void)CustomShaders::load(engine->getPrograms());
    // The stores are single instances shared by every stage in the process, so they are reset and
    // loaded again before a game is made.
    resetStores();
    Storage::getInstance()->load();
    StorageConfig::getInstance()->load();
    StoragePoints::getInstance()->load();
    // The log reads the stage's time through this pointer, so an event carries the time of the
    // frame that raised it.
    events.clock = &time;
}

BoardStage::~BoardStage() {
    if (view)
        view->removeFromParent();
    // Ended only after the view has left the scene, since the view was created on this controller.
    controller.term();
}

BoardView& BoardStage::play(const std::vector<BoardSketch>& levels, int location, bool tutorial) {
    // Level files count from 1, so levels[0] becomes level_1.txt. They are written before the game
    // loads.
    for (std::size_t n = 0; n < levels.size(); ++n)
        putAsset("levels/world_1/level_" + std::to_string(n + 1) + ".txt", levelText({.rows = levels[n].rows,
                                                                                      .goals = levels[n].goals,
                                                                                      .boardType = levels[n].boardType,
                                                                                      .refill = levels[n].refill}));
    auto worlds = std::make_unique<WorldsManager>();
    worlds->addWorld(
        std::make_unique<SketchWorld>(1, static_cast<int>(levels.size()), static_cast<WorldSkin>(location), tutorial));
    controller.loadGame(std::move(worlds));
    controller.loadSkinManager();
    controller.game->load();
    controller.game->getWorldsManager()->getWorld(1)->forceUnlock();
    // Added before playLevel, so that events raised while the level starts are logged too.
    controller.game->getCustomEventsManager()->addListener(&events);
    controller.game->setCurrentWorld(1);
    // There would be no board to return a view of, so a sketch that can't be played ends the whole
    // run.
    if (!controller.game->playLevel(1))
        std::abort();
    return showBoard();
}

BoardView& BoardStage::showBoard() {
    BoardView* made = nullptr;
    switch (game().getBoardType()) {
    case BoardTypeVertical:
    case BoardTypeVerticalCascade:
        made = BoardViewVertical::create(&controller, area);
        break;
    case BoardTypeHorizontal:
    case BoardTypeHorizontalCascade:
        made = BoardViewHorizontal::create(&controller, area);
        break;
    default:
        made = BoardViewNormal::create(&controller, area);
        break;
    }
    scene().addChild(made, 1);
    game().addListener(made);
    made->resetBoard();
    // Centres the board across the screen, after resetBoard has laid it out: a board 400 wide
    // starts at x 40.
    made->setPosition((480 - made->getBoardWidth()) / 2, 20);
    view = made;
    return *made;
}

Vec2 BoardStage::pointOf(int x, int y) const {
    const FieldSprite* sprite = view->getField(x, y);
    const TileSprite* tile = view->getTile(x, y);
    // The sprite comes first, so a tap follows a field that is still moving; an empty cell uses
    // its tile. With neither, the point lies far off the board, and the tap hits no cell.
    const Vec2 local = sprite ? sprite->getPosition() : tile ? tile->getPosition() : Vec2{-1000, -1000};
    return view->convertToWorldSpace(local);
}

void BoardStage::touch(Vec2 point) {
    engine->injectTouch(TouchPhase::Began, point);
    engine->injectTouch(TouchPhase::Ended, point);
}

void BoardStage::tap(int x, int y) {
    touch(pointOf(x, y));
}

std::string BoardStage::checkGrid() const {
    std::ostringstream wrong;
    const Board& board = *game().getBoard();
    for (int y = 0; y < board.height; ++y)
        for (int x = 0; x < board.width; ++x) {
            const BoardField* field = board.getField(x, y);
            const FieldSprite* sprite = view->getField(x, y);
            // A cell passes when it has neither field nor sprite, or a sprite that belongs to that
            // very field. Positions are not compared, so this holds during animations too.
            if ((field || sprite) && (!field || !sprite || sprite->field != field))
                wrong << "cell " << x << "," << y << ": field " << (field ? field->type : 0) << ", sprite "
                      << (sprite ? sprite->fieldType : 0)
                      << (sprite && field && sprite->field != field ? " of another" : "") << "\n";
        }
    return wrong.str();
}

// Call it once the effects have ended, as after settle: a sprite still falling, fading or scaling
// is reported.
std::string BoardStage::checkAtRest() const {
    std::ostringstream wrong;
    const Board& board = *game().getBoard();
    const Array2d<FieldSprite*>& grid = *view->getFieldSprites();
    int fields = 0;
    for (int y = 0; y < board.height; ++y) {
        for (int x = 0; x < board.width; ++x) {
            const BoardField* field = board.getField(x, y);
            const FieldSprite* sprite = grid.at(x, y);
            fields += field ? 1 : 0;
            if (!field && !sprite)
                continue;
            if (!field || !sprite || sprite->field != field) {
                wrong << "cell " << x << "," << y << ": field " << (field ? "yes" : "no") << ", sprite "
                      << (sprite ? "yes" : "no") << "\n";
                // The checks below read both the field's sprite and its cell, so a mismatched cell
                // can't go on to them.
                continue;
            }
            const Vec2 home = view->getTile(x, y)->getPosition();
            const Vec2 at = sprite->getPosition();
            // The tile under the field marks its home; the small tolerance allows for rounding in
            // the animations.
            if (std::abs(at.x - home.x) > 0.01f || std::abs(at.y - home.y) > 0.01f)
                wrong << "cell " << x << "," << y << ": sprite at " << at.x << "," << at.y << ", cell at " << home.x
                      << "," << home.y << "\n";
            if (std::abs(sprite->getScaleX() - sprite->baseScaleX) > 1e-4f ||
                std::abs(sprite->getScaleY() - sprite->baseScaleY) > 1e-4f)
                wrong << "cell " << x << "," << y << ": scale " << sprite->getScaleX() << "\n";
            if (sprite->isInChainLook() || sprite->getOpacity() != 255 || !sprite->isVisible())
                wrong << "cell " << x << "," << y << ": not in the plain look\n";
        }
    }
    // The grid can't reveal a sprite it has let go of, so the view's children are counted as well.
    // One sprite left behind on a board of 8 fields gives 9 shown for 8. Hidden, clear or nearly
    // vanished sprites don't count.
    int shown = 0;
    for (const Ptr<Node>& child : view->getChildren())
        if (const auto* sprite = dynamic_cast<const FieldSprite*>(child.get());
            sprite && sprite->isVisible() && sprite->getOpacity() > 0 && sprite->getScaleX() > 0.02f)
            ++shown;
    if (shown != fields)
        wrong << shown << " field sprites shown for " << fields << " fields\n";
    return wrong.str();
}

} // namespace trove
