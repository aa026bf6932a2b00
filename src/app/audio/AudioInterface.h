#pragma once

#include <string>

namespace trove {

/// Which back end plays the game's audio; the game always uses `AudioInterfaceEx`.
enum AudioInterfaceType : int {
    AudioInterfaceTypeEx = 0,
    AudioInterfaceTypeSimple = 1,
};

/// What `AudioManager` asks of the thing that really plays: music and sounds by file path, with ids to pause, resume
/// and stop them.
class AudioInterface {
public:
    virtual ~AudioInterface() = default;

    virtual void init() = 0;
    virtual void term() = 0;
    virtual void preloadMusic(const std::string& path) = 0;
    virtual void preloadSound(const std::string& path) = 0;
    virtual int playMusic(const std::string& path, bool loop) = 0;
    virtual void pauseMusic(int id) = 0;
    virtual void resumeMusic(int id) = 0;
    virtual void stopMusic(int id) = 0;
    virtual int playSound(const std::string& path) = 0;
    virtual void stopSound(int id) = 0;
    virtual void pauseSounds() = 0;
    virtual void resumeSounds() = 0;
    virtual void stopSounds() = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    virtual void stopAll() = 0;
};

} // namespace trove
