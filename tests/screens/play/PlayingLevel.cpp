/*
 * Brings the launched game from the main menu into a level through its own controller, then acts
 * on it by taps. Taps take their positions from the sprites on screen, while the move check and
 * the field count read the game's own Board.
 */
#include "PlayingLevel.h"

#include "board/FieldSprite.h"
#include "model/board/Board.h"
#include "model/progress/Player.h"

#include <utility>

namespace trove {

PlayingLevel::PlayingLevel(int world, int level, PixelSize window, EngineSettings settings)
    : Launch(window, std::move(settings)) {
    reachMainMenu();
    game().playWorld(static_cast<WorldId>(world));
    game().setCurrentLevel(level);
    controller.doLoadingPlayLevel();
    playUntil([this] { return settledOn(StatePlay); });
    settle();
}

ViewStatePlay* PlayingLevel::screen() const {
    for (ViewLayer* layer : manager->getLayerStack())
        if (auto* play = dynamic_cast<ViewStatePlay*>(layer))
            return play;
    return nullptr;
}

void PlayingLevel::tapCell(int x, int y) {
    // Without a play screen or a sprite on the cell nothing is tapped, so makeAMove passes over
    // empty cells.
    if (const FieldSprite* sprite = board() ? board()->getField(x, y) : nullptr)
        tap(centreOf(sprite));
}

bool PlayingLevel::makeAMove() {
    const Board* shown = game().getBoard();
    const int points = game().getPlayer()->levelPoints;
    for (int y = 0; y < shown->height; ++y)
        for (int x = 0; x < shown->width; ++x) {
            tapCell(x, y);
            // Changed points are the sign of a move; a tap that leaves them alone sends the search
            // on to the next cell.
            if (game().getPlayer()->levelPoints != points)
                return true;
        }
    return false;
}

int PlayingLevel::fieldCount() const {
    const Board* shown = game().getBoard();
    int count = 0;
    for (int y = 0; y < shown->height; ++y)
        for (int x = 0; x < shown->width; ++x)
            count += shown->getField(x, y) != nullptr;
    return count;
}

void PlayingLevel::settle(double seconds) {
    play(seconds);
}

} // namespace trove
