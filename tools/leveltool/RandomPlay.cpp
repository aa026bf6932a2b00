#include "RandomPlay.h"

#include <random>

namespace trove {

namespace {

// Far more moves than any level of ours can take; a play that gets here is a fault.
constexpr int kMoveCap = 2000;

} // namespace

EaseMeasure playAtRandom(Playground& play, int plays, std::uint32_t seed) {
    std::mt19937 random(seed);
    EaseMeasure measure;
    for (int round = 0; round < plays; ++round) {
        play.restart();
        while (play.status() == Playground::Status::Playing && play.moves() < kMoveCap) {
            const auto& groups = play.groups();
            if (groups.empty()) {
                break;
            }
            const auto& group = groups[std::uniform_int_distribution<size_t>(0, groups.size() - 1)(random)];
            play.tap(group.x, group.y);
            if (!play.fieldsOnCells()) {
                measure.faulty = true;
            }
        }
        measure.faulty = measure.faulty || play.moves() >= kMoveCap;
        ++measure.plays;
        if (play.status() == Playground::Status::Won) {
            ++measure.wins;
            measure.winMoves.push_back(play.moves());
        }
    }
    play.restart();
    return measure;
}

} // namespace trove
