/*
 * Plays random levels with random commands and checks what must hold however the game went. On
 * ordinary levels, undoing every action has to restore the starting layout and counters; on
 * refilling levels undo must never be offered. Each round rewrites the file of the one level and
 * plays it afresh.
 */
#include "GameFixture.h"
#include "RandomLevel.h"

namespace trove {
namespace {

constexpr PowerupType powerups[] = {PowerupHammer, PowerupWand, PowerupBomb};

class GameRandomPlay : public GameTest {
protected:
    // One level, its text rewritten for every round.
    void SetUp() override { start({{.rows = {"1 1"}}}); }

    void useLevel(const std::string& text) { sandbox.putAsset("levels/world_1/level_1.txt", text); }

    // Taps, powerups and undos at random, with every failure taken back; at most `moves` commands.
    void playAtRandom(std::mt19937& random, int moves) {
        const auto draw = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        for (int i = 0; i < moves; ++i) {
            // A negative failReason means the level ended without a failure, so the round is over.
            // A failed level is resumed as long as there is something to undo.
            if (game.levelEnded) {
                if (game.failReason < 0 || !game.isUndo())
                    return;
                game.levelResumed();
            }
            // The range reaches one cell beyond each edge, so some touches miss the board.
            const int x = draw(-1, board().width);
            const int y = draw(-1, board().height);
            const int roll = draw(0, 9);
            // Of ten rolls, six tap, two use a powerup and two undo, if there is anything to undo.
            if (roll < 6) {
                game.touchDown(x, y);
            } else if (roll < 8) {
                const PowerupType type = powerups[draw(0, 2)];
                // A powerup without uses would refuse to be armed.
                powerup(type).available = 1;
                game.activatePowerup(type);
                game.touchDown(x, y);
                game.touchUp(x, y);
                // A release that made no move could leave the powerup armed and change what the
                // next tap does.
                game.deactivatePowerups();
            } else if (game.isUndo()) {
                game.undo();
                game.undoDone();
            }
        }
    }
};

TEST_F(GameRandomPlay, UndoingEverythingRestoresTheStart) {
    std::mt19937 random(20261229);
    for (int boardType = 0; boardType < 6; ++boardType) {
        for (int round = 0; round < 100; ++round) {
            // Names the board type and round in any failure message.
            SCOPED_TRACE(testing::Message() << "board type " << boardType << " round " << round);
            const std::string text = randomLevelText(random, boardType, false);
            useLevel(text);
            ASSERT_TRUE(game.playLevel(1)) << text;
            const auto start = fields();
            const int fieldsAtStart = board().fieldsLeft;
            playAtRandom(random, 30);
            while (game.isUndo()) {
                game.undo();
                game.undoDone();
            }
            ASSERT_EQ(fields(), start) << text;
            EXPECT_EQ(board().fieldsLeft, fieldsAtStart);
            EXPECT_EQ(player().levelPoints, 0);
            EXPECT_EQ(player().currentMoves, 0);
            // With everything undone, a goal may still count as completed if it is a time goal or
            // if the board holds no more than two fields.
            for (const auto& mission : game.getMissions())
                EXPECT_TRUE(mission->type == MissionTimeType || !mission->completed || board().fieldsLeft <= 2);
        }
    }
}

TEST_F(GameRandomPlay, RefillingLevelsPlayOnWithoutUndo) {
    std::mt19937 random(7);
    for (int boardType = 0; boardType < 6; ++boardType) {
        for (int round = 0; round < 10; ++round) {
            useLevel(randomLevelText(random, boardType, true));
            ASSERT_TRUE(game.playLevel(1));
            EXPECT_FALSE(game.isUndoAvailable());
            // With no undo to fall back on, a failure ends the round early.
            playAtRandom(random, 30);
            EXPECT_FALSE(game.isUndo());
        }
    }
}

} // namespace
} // namespace trove
