#pragma once

#include "../Launch.h"
#include "board/BoardView.h"
#include "model/game/Game.h"
#include "screens/play/ViewStatePlay.h"

namespace trove {

/// The game, launched and taken through the curtain to a level of a world, as a player who chose it would.
class PlayingLevel : public Launch {
public:
    PlayingLevel(int world, int level, PixelSize window = {480, 854}, EngineSettings settings = {});

    [[nodiscard]] Game& game() const { return *controller.getGame(); }
    /// The game screen, also under a dialog.
    [[nodiscard]] ViewStatePlay* screen() const;
    [[nodiscard]] BoardView* board() const { return screen() ? screen()->getBoardView() : nullptr; }

    /// Taps the field sprite on a cell of the board.
    void tapCell(int x, int y);
    /// Taps cells, row by row, until one makes a move; false when none does.
    bool makeAMove();
    /// The fields on the game's board.
    [[nodiscard]] int fieldCount() const;
    /// Plays until no board animation or dialog is in the way.
    void settle(double seconds = 3);
};

} // namespace trove
