/*
 * Builds a playable game from level sketches and records its callbacks. The constructor resets and
 * loads the stores, start writes the level files and loads the game, and play goes on to open the
 * first level with an empty journal.
 */
#include "GameFixture.h"

#include "model/store/Storage.h"
#include "model/store/StorageConfig.h"
#include "model/store/StoragePoints.h"

namespace trove {
void Journal::onActionEnd(ActionBoard* action) {
    add("actionEnd");
    if (endActions)
        game.getBoard()->endAction(action);
}

// Swapping with an empty string returns the names and clears the journal in one go.
std::string Journal::take() {
    std::string taken;
    std::swap(taken, names);
    return taken;
}

GameTest::GameTest() {
    resetStores();
    Storage::getInstance()->load();
    StorageConfig::getInstance()->load();
    StoragePoints::getInstance()->load();
}

// Files and ids count from 1, so list[0] of world 2 becomes world_2/level_1.txt. An empty list
// adds no world.
void GameTest::start(const std::vector<LevelSketch>& world1, const std::vector<LevelSketch>& world2, bool tutorial) {
    auto worlds = std::make_unique<WorldsManager>();
    const std::vector<LevelSketch>* lists[] = {&world1, &world2};
    for (int id = 1; id <= 2; ++id) {
        const auto& list = *lists[id - 1];
        for (std::size_t n = 0; n < list.size(); ++n)
            sandbox.putAsset("levels/world_" + std::to_string(id) + "/level_" + std::to_string(n + 1) + ".txt",
                             levelText(list[n]));
        if (!list.empty())
            worlds->addWorld(
                std::make_unique<SketchWorld>(id, static_cast<int>(list.size()), SkinPirates, tutorial && id == 1));
    }
    game.preload(std::move(worlds));
    // The journal listens before load, so it also holds whatever loading reports; tests empty it
    // before comparing.
    game.addListener(&journal);
    game.load();
    game.getWorldsManager()->getWorld(1)->forceUnlock();
}

void GameTest::play(const LevelSketch& level) {
    start({level});
    // A failed ASSERT leaves this function but not the calling test.
    ASSERT_TRUE(game.playLevel(1)) << (sandbox.errors.empty() ? "" : sandbox.errors.front());
    (void)journal.take();
}

std::vector<std::string> GameTest::fields() const {
    std::vector<std::string> rows;
    for (int y = 0; y < board().height; ++y) {
        std::string row;
        for (int x = 0; x < board().width; ++x) {
            const BoardField* field = board().getField(x, y);
            row += (x ? " " : "") + std::to_string(field ? static_cast<int>(field->type) : 0);
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace trove
