#include "GameFixture.h"

#include "model/store/Storage.h"
#include "model/store/StorageConfig.h"
#include "model/store/StoragePoints.h"

namespace trove {
namespace {

class SketchWorld : public World {
public:
    SketchWorld(WorldId id, int levels, bool tutorial)
        : World(1, 50, SkinPirates, ArtefactNone, false), levels(levels) {
        worldId = id;
        if (tutorial)
            addTutorialLevelId(1);
    }

    void initLevelsPaths() override {
        for (int n = 1; n <= levels; ++n)
            addLevelPath("level_" + std::to_string(n) + ".txt");
    }

private:
    const int levels;
};

} // namespace

std::string levelText(const LevelSketch& sketch) {
    std::vector<std::vector<std::string>> cells;
    for (const std::string& row : sketch.rows) {
        cells.emplace_back();
        for (char c : row) {
            if (c != ' ')
                cells.back().push_back(std::string(1, c));
        }
    }
    const int height = static_cast<int>(cells.size());
    const int width = static_cast<int>(cells.front().size());
    std::string tiles, fieldRows;
    for (const auto& row : cells) {
        for (const std::string& cell : row) {
            tiles += cell == "#" ? "0 " : cell == "+" ? "2 " : "1 ";
            fieldRows += cell == "#" ? "0 " : cell == "*" || cell == "+" ? "9 " : cell + " ";
        }
        tiles += "\n";
        fieldRows += "\n";
    }
    const std::string all = " " + std::to_string(width) + " 0 " + std::to_string(height);
    std::vector<std::string> regions = sketch.regions;
    if (regions.empty())
        regions = {"1", "0" + all, "2", "0" + all};
    std::string text = "sketch\n" + std::to_string(sketch.boardType) + "\n0\n0 0\n" + std::to_string(width) + "\n" +
                       std::to_string(height) + "\n" + tiles + "-\n" + fieldRows + std::to_string(regions.size() / 2) +
                       "\n";
    for (const std::string& line : regions)
        text += line + "\n";
    text += std::to_string(sketch.goals.size()) + "\n";
    for (const std::string& goal : sketch.goals) {
        for (char c : goal)
            text += c == ' ' ? '\n' : c;
        text += "\n";
    }
    text += std::string(sketch.refill ? "1" : "0") + "\n" + (sketch.randomize ? "1" : "0") + "\n0\n0 0 0\n";
    return text;
}

void Journal::onActionEnd(ActionBoard* action) {
    add("actionEnd");
    if (endActions)
        game.getBoard()->endAction(action);
}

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

void GameTest::start(const std::vector<LevelSketch>& world1, const std::vector<LevelSketch>& world2, bool tutorial) {
    auto worlds = std::make_unique<WorldsManager>();
    const std::vector<LevelSketch>* lists[] = {&world1, &world2};
    for (int id = 1; id <= 2; ++id) {
        const auto& list = *lists[id - 1];
        for (std::size_t n = 0; n < list.size(); ++n)
            sandbox.putAsset("levels/world_" + std::to_string(id) + "/level_" + std::to_string(n + 1) + ".txt",
                             levelText(list[n]));
        if (!list.empty())
            worlds->addWorld(std::make_unique<SketchWorld>(id, static_cast<int>(list.size()), tutorial && id == 1));
    }
    game.preload(std::move(worlds));
    game.addListener(&journal);
    game.load();
    game.getWorldsManager()->getWorld(1)->forceUnlock();
}

void GameTest::play(const LevelSketch& level) {
    start({level});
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
