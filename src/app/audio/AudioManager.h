#pragma once

#include "app/audio/AudioInterface.h"
#include "model/game/CustomEventListener.h"

#include <memory>
#include <string>

namespace trove {

/// The game's one front end for music and sounds. It keeps the player's two switches, knows the file of every track
/// and sound, plays what the events of the bus call for, and hands the playing to its back end. A track already
/// playing is not started again, so the menu music runs on from screen to screen.
class AudioManager : public CustomEventListener {
public:
    enum AudioMusic : int {
        AudioMusicMenu = 0,
        AudioMusicGame = 1,
        AudioMusicNone = 6,
    };

    enum AudioSound : int {
        AudioSoundBreakBlocks1 = 0,
        AudioSoundBreakBlocks2 = 1,
        AudioSoundBreakBlocksPoof = 2,
        AudioSoundUndoMove = 3,
        AudioSoundMenuDown = 4,
        AudioSoundPopup = 5,
        AudioSoundLevelFinished0 = 6,
        AudioSoundLevelFinished1 = 7,
        AudioSoundLevelFinished2 = 8,
        AudioSoundLevelFinished3 = 9,
        AudioSoundLevelFailed = 10,
        AudioSoundWorldFinished = 11,
        AudioSoundPowerupActivated = 12,
        AudioSoundPowerupAchieved = 13,
        AudioSoundPowerupHammer = 14,
        AudioSoundPowerupWand = 15,
        AudioSoundPowerupBomb = 16,
    };
    static constexpr int kMusicCount = 2;
    static constexpr int kSoundCount = 17;

    explicit AudioManager(std::unique_ptr<AudioInterface> audioInterface);
    virtual ~AudioManager();
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    void init();
    /// Ends the back end and lets go of it.
    void term();

    [[nodiscard]] bool isSoundEnabled() const { return soundEnabled; }
    [[nodiscard]] bool isMusicEnabled() const { return musicEnabled; }
    /// Writes a changed switch into the settings store, which the caller saves. Playing music goes on.
    void setSoundEnabled(bool enabled);
    void setMusicEnabled(bool enabled);

    /// The file of a track or a sound; empty for a value that names none.
    [[nodiscard]] static std::string getMusic(AudioMusic music);
    [[nodiscard]] static std::string getSound(AudioSound sound);

    void preloadMusic(AudioMusic music);
    void preloadSound(AudioSound sound);
    void playMusic(AudioMusic music, bool loop);
    /// The sound's id, or -1 while sound is off.
    int playSound(AudioSound sound);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    void pauseSounds();
    void resumeSounds();
    void stopSounds();
    void stopSound(int id);
    void pauseAll();
    void resumeAll();
    void stopAll();

    void onEvent(CustomEventType type, int value) override;

    [[nodiscard]] AudioMusic getCurrentMusic() const { return currentMusic; }
    [[nodiscard]] AudioMusic getGameMusic() const { return gameMusic; }
    [[nodiscard]] int getMusicId() const { return musicId; }

private:
    bool soundEnabled = true;
    bool musicEnabled = true;
    AudioMusic currentMusic = AudioMusicNone;
    AudioMusic gameMusic = AudioMusicNone;
    int musicId = -1;
    std::unique_ptr<AudioInterface> audioInterface;
};

} // namespace trove
