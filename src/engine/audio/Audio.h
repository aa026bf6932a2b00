#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace trove {

/// Sounds by id, and one music track, on SDL2_mixer. Without a sound device everything still answers as if it
/// played, in silence. Sounds are read whole the first time they play or are preloaded, and a looping one is let go
/// again once the last of its voices is stopped; music streams.
class Audio {
public:
    static constexpr int kNoSound = -1;

    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    [[nodiscard]] bool hasDevice() const { return device; }

    /// An id for the playing sound, or `kNoSound` (logged) when the file can't be read. Volume 0 to 1.
    int play(std::string_view name, bool loop = false, float volume = 1);
    void pause(int id);
    void resume(int id);
    void stop(int id);
    void setVolume(int id, float volume);
    [[nodiscard]] bool isPlaying(int id) const;
    /// Reads a sound ahead of its first play. False, and logged, when it can't be read.
    bool preload(std::string_view name);
    void uncache(std::string_view name);
    void stopAll();
    /// Pauses what plays, music too, as the app goes to the background; `resumeAll` brings back just that.
    void pauseAll();
    void resumeAll();

    /// The one music track, looping or not; a new one replaces it.
    void playMusic(std::string_view name, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    void setMusicVolume(float volume);
    [[nodiscard]] bool isMusicPlaying() const;

private:
    struct Chunk;
    struct Voice {
        int channel = -1; // none in silence
        Chunk* chunk = nullptr;
        bool paused = false;
        bool loop = false;
    };
    Chunk* load(std::string_view name);
    [[nodiscard]] const Voice* find(int id) const;
    void forgetEnded();

    bool device = false;
    std::map<std::string, std::unique_ptr<Chunk>, std::less<>> chunks;
    std::map<int, Voice> voices;
    std::vector<int> pausedTogether;
    bool musicPausedTogether = false;
    int nextId = 0;
    struct Music;
    std::unique_ptr<Music> music;
    float musicVolume = 1;
};

} // namespace trove
