/*
 * Runs an `AudioManager` over a back end that makes no sound and only logs what it is asked, then
 * compares the log with what an event or call should cause. The manager owns the back end, but the
 * log belongs to the fixture, where `take` reads and empties it between steps. Music ids count up
 * with every track started, so the log also tells which playing was stopped. Track choice and
 * switches go through the shared `StorageConfig`, which some tests write first and others read
 * afterwards.
 */
#include "app/audio/AudioManager.h"

#include "app/state/CustomEventType.h"
#include "model/store/StorageConfig.h"
#include "platform/Log.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

using Calls = std::vector<std::string>;

/// A back end that writes down what it is asked, with the file names short: "play music_menu.mp3 loop 1" for
/// music with id 1 (negative ids for music that does not loop).
class HeardAudio final : public AudioInterface {
public:
    explicit HeardAudio(Calls& calls) : calls(calls) {}

    void init() override { calls.emplace_back("init"); }
    void term() override { calls.emplace_back("term"); }
    void preloadMusic(const std::string& path) override { calls.push_back("preload " + name(path)); }
    void preloadSound(const std::string& path) override { calls.push_back("preload " + name(path)); }
    int playMusic(const std::string& path, bool loop) override {
        // The count goes up before it is logged, so the first track has id 1, and no id comes
        // twice: a later "stop 1" names exactly one playing.
        calls.push_back(concat("play ", name(path), " loop ", ++musicIds));
        return loop ? musicIds : -musicIds;
    }
    void pauseMusic(int id) override { calls.push_back(concat("pause ", id)); }
    void resumeMusic(int id) override { calls.push_back(concat("resume ", id)); }
    void stopMusic(int id) override { calls.push_back(concat("stop ", id)); }
    int playSound(const std::string& path) override {
        calls.push_back("sound " + name(path));
        // Taken after the push, so a sound id is at least 101 and can't be mistaken for the -1
        // that the manager returns when sound is off.
        return 100 + static_cast<int>(calls.size());
    }
    void stopSound(int id) override { calls.push_back(concat("stop sound ", id)); }
    void pauseSounds() override { calls.emplace_back("pause sounds"); }
    void resumeSounds() override { calls.emplace_back("resume sounds"); }
    void stopSounds() override { calls.emplace_back("stop sounds"); }
    void pauseAll() override { calls.emplace_back("pause all"); }
    void resumeAll() override { calls.emplace_back("resume all"); }
    void stopAll() override { calls.emplace_back("stop all"); }

private:
    // "a/b/x.ogg" gives "x.ogg". Without a slash `rfind` returns `npos`, which wraps to 0 when 1
    // is added, so the whole path is kept.
    static std::string name(const std::string& path) { return path.substr(path.rfind('/') + 1); }

    // A reference to the fixture's log, which has to outlive this back end.
    Calls& calls;
    int musicIds = 0;
};

class AudioManagerTest : public testing::Test {
protected:
    // `StorageConfig` is one instance for all tests, so a switch turned off or a track chosen in
    // one would otherwise reach the next.
    AudioManagerTest() { resetStores(); }

    Calls take() { return std::exchange(calls, {}); }

    Sandbox sandbox;
    // Declared before the manager and so destroyed after it: the back end can still log while the
    // manager is taken down.
    Calls calls;
    AudioManager audio{std::make_unique<HeardAudio>(calls)};
};

TEST_F(AudioManagerTest, EventsPlayTheirSoundsAndTheMusicRunsOnFromScreenToScreen) {
    // The order of the rows matters, as one manager hears them all: the first `EventMusicMenu`
    // starts the track with id 1, and the second is silent because that track is still running.
    const struct {
        CustomEventType event;
        const char* heard; ///< null for nothing
    } cases[] = {
        {EventClick, "sound sound_menu_down.ogg"},
        {EventLevelFinished2, "sound sound_popup_level_finished.ogg"},
        {EventLevelFailed, "sound sound_popup_level_failed.ogg"},
        {EventWorldFinished, "sound sound_popup_world_finished.ogg"},
        {EventBreakBlocksPoof, "sound sound_break_blocks_poof.ogg"},
        {EventPowerupActivated, "sound sound_menu_down.ogg"},
        {EventPowerupBombUsed, "sound sound_powerup_bomb.ogg"},
        {EventInfoPopup, "sound sound_popup.ogg"},
        {EventUndo, "sound sound_undo_move.ogg"},
        {EventMusicMenu, "play music_menu.mp3 loop 1"},
        {EventMusicMenuAlt, nullptr},
        {EventMusicMenu, nullptr},
        {EventHelp, nullptr},
        {EventPowerupDeactivated, nullptr},
    };
    for (const auto& c : cases) {
        audio.onEvent(c.event, 0);
        // The whole log is compared, so an extra call to the back end fails the row as much as a
        // missing one.
        EXPECT_EQ(take(), c.heard ? Calls{c.heard} : Calls{}) << c.event;
    }
    audio.onEvent(EventMusicGame, 0);
    EXPECT_EQ(take(), (Calls{"stop 1", "play music_game.mp3 loop 2"}));
    EXPECT_EQ(StorageConfig::getInstance()->getLastGameMusicId(), 1) << "the track chosen is stored";
    // The menu music starts afresh under id 3; the playing with id 1 was stopped, not paused, when
    // the game music came.
    audio.onEvent(EventMusicMenu, 0);
    EXPECT_EQ(take(), (Calls{"stop 2", "play music_menu.mp3 loop 3"}));
}

TEST_F(AudioManagerTest, AStoredGameMusicThatNamesNoTrackFallsBackToTheGameMusic) {
    // 1 is the id that stays stored in the end, so it is the case where nothing has to change; the
    // others must all be replaced by it.
    for (const int stored : {-1, 1, 2, 6, 99, -7}) {
        StorageConfig::getInstance()->setLastGameMusicId(stored);
        // Without this the game music of the round before would still be running and the event
        // would be silent, leaving nothing to check.
        audio.stopAll();
        take();
        audio.onEvent(EventMusicGame, 0);
        const Calls heard = take();
        // An assertion that leaves the test, because `back` on an empty vector is undefined.
        ASSERT_FALSE(heard.empty()) << stored;
        EXPECT_TRUE(heard.back().starts_with("play music_game.mp3")) << stored;
        EXPECT_EQ(audio.getGameMusic(), AudioManager::AudioMusicGame) << stored;
        EXPECT_EQ(StorageConfig::getInstance()->getLastGameMusicId(), 1) << stored;
    }
}

TEST_F(AudioManagerTest, SwitchedOffNothingNewPlaysButARunningTrackGoesOn) {
    // Started while music is still on, so there is a running track that the calls below could
    // wrongly stop.
    audio.playMusic(AudioManager::AudioMusicMenu, true);
    take();
    audio.setMusicEnabled(false);
    audio.setSoundEnabled(false);
    EXPECT_FALSE(StorageConfig::getInstance()->isMusicEnabled());
    EXPECT_EQ(audio.playSound(AudioManager::AudioSoundPopup), -1);
    // A change of track normally logs a stop and a play. With music off it must do neither, or the
    // menu music would end with nothing in its place.
    audio.playMusic(AudioManager::AudioMusicGame, true);
    audio.preloadMusic(AudioManager::AudioMusicGame);
    audio.preloadSound(AudioManager::AudioSoundPopup);
    audio.onEvent(EventClick, 0);
    EXPECT_EQ(take(), Calls{}) << "and the menu music was not stopped";
    EXPECT_EQ(audio.getCurrentMusic(), AudioManager::AudioMusicMenu);
    audio.pauseAll();
    EXPECT_EQ(take(), Calls{"pause all"}) << "the app's pause reaches the back end whatever the switches";
}

TEST_F(AudioManagerTest, StopAllForgetsTheTrackSoTheSameOnePlaysAgain) {
    audio.playMusic(AudioManager::AudioMusicMenu, true);
    audio.stopAll();
    audio.playMusic(AudioManager::AudioMusicMenu, true);
    // Id 2 shows a new start. Had the manager still held the menu music as current, the second
    // `playMusic` would have been silent, as a repeated `EventMusicMenu` is.
    EXPECT_EQ(take(), (Calls{"play music_menu.mp3 loop 1", "stop all", "stop 1", "play music_menu.mp3 loop 2"}));
}

} // namespace
} // namespace trove
