#pragma once

#include "model/progress/Bonus.h"
#include "model/progress/WorldId.h"

#include <memory>
#include <string>
#include <vector>

namespace trove {

class Game;
class Level;

/// One of the game's chapters: its ordered level files and the player's progress in it, which levels are open and
/// finished, the stars and best points collected, and whether it is unlocked or finished. Each stored value is read
/// once and then answered from memory; every write goes to the store and the copy together. The two sums are built
/// again only by `updateStars` and `updatePoints`.
///
/// Stored numbers are not trusted: levels are kept within the world's level list, stars within 0 to 3.
class World {
public:
    World(int playerId, int unlockPercent, WorldSkin skin, ArtefactId artefact, bool flipped);
    virtual ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Fills `levelPaths`. Called once, by `load`.
    virtual void initLevelsPaths() {}
    /// Appends a level file. The flag has no meaning any more; the catalogue passes false.
    void addLevelPath(const std::string& fileName, bool flag = false);
    void addTutorialLevelId(int levelId);
    [[nodiscard]] bool isTutorialLevel(int levelId) const;
    [[nodiscard]] int getLevelCount() const { return static_cast<int>(levelPaths.size()); }
    [[nodiscard]] int getTotalStars() const;

    /// Makes level n (from 1) the current level, read from "levels/world_W/" and its file name. Null, and nothing
    /// changes, when there is no such level or its file is missing or refused.
    Level* loadLevel(Game* game, int levelId);
    /// Whether the current level has one after it.
    [[nodiscard]] bool isNextLevel() const;

    /// Fills the list, then reads every stored value.
    void load();

    [[nodiscard]] bool isUnlocked();
    void unlock();
    void forceUnlock();
    void setUnlockProgress(float progress);
    [[nodiscard]] bool isFinished();
    void finish();
    [[nodiscard]] int getLastLevel();
    void setLastLevel(int levelId);
    /// The highest level open for play.
    [[nodiscard]] int getMaxLevel();
    void setMaxLevel(int levelId);
    [[nodiscard]] int getMaxLevelFinished();
    void setMaxLevelFinished(int levelId);
    /// Read from the store at every call.
    [[nodiscard]] bool isUnlockedNew() const;
    void setUnlockedNew(bool unlockedNew);

    /// The stars of levels 1 to the highest open one.
    [[nodiscard]] int getStars();
    int updateStars();
    /// The best points of levels 1 to the highest open one.
    [[nodiscard]] int getPoints();
    int updatePoints();
    /// The stored record of a level, read at every call.
    [[nodiscard]] int getLevelPoints(int levelId) const;
    /// Keeps the points as the level's record when they beat it; a record never goes down.
    void setLevelPoints(int levelId, int points);

    /// The share of the levels up to the highest one finished, from 0 to 1, and in whole per cent.
    [[nodiscard]] float getStatusFloat();
    [[nodiscard]] int getStatus();
    void checkStatus() {}

    /// The rewards of a level, or null. A world has none unless they are added.
    [[nodiscard]] Bonus* getLevelBonus(int levelId) const;
    void addLevelBonus(Bonus bonus);

    WorldId worldId = 0;
    const ArtefactId artefact;
    const int playerId;
    const WorldSkin skin;
    const bool flipped;
    std::unique_ptr<Level> currentLevel;
    const int unlockPercent;
    /// The last ratio of the unlock pass, at most 1.
    float unlockProgress = 0;
    int requiredStars = 0;
    int previousWorldStars = 0;
    bool nextToUnlock = false;
    /// Set when the last bonus level granted its reward for the first time.
    bool bonusRewardGranted = false;
    /// The level files in play order: level n is entry n - 1.
    std::vector<std::string> levelPaths;
    int tutorialLevelId = -1;

private:
    /// A stored value and whether it has to be read again.
    template <typename Kind>
    struct Cached {
        Kind value{};
        bool reload = true;
    };

    [[nodiscard]] int readLevel(const char* prefix, Cached<int>& cached, int fallback, int lowest);
    void writeLevel(const char* prefix, Cached<int>& cached, int levelId);
    [[nodiscard]] bool readFlag(const char* prefix, Cached<bool>& cached);
    void raiseFlag(const char* prefix, Cached<bool>& cached);
    /// The sum of a stored value of levels 1 to the highest open one.
    [[nodiscard]] int sumLevels(Cached<int>& cached, int (World::*levelValue)(int) const);
    [[nodiscard]] int getLevelStars(int levelId) const;

    Cached<bool> unlocked;
    Cached<bool> finished;
    Cached<int> lastLevel;
    Cached<int> maxLevel;
    Cached<int> maxLevelFinished;
    Cached<int> totalStarsCount;
    Cached<int> totalPoints;
    std::vector<std::unique_ptr<Bonus>> bonuses;
};

} // namespace trove
