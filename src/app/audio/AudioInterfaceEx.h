#pragma once

#include "app/audio/AudioInterface.h"

#include <vector>

namespace trove {

class Audio;

/// Plays music and sounds alike by id, through the running engine's audio. With no engine running it plays nothing
/// and answers no id.
class AudioInterfaceEx final : public AudioInterface {
public:
    void init() override {}
    void term() override;
    void preloadMusic(const std::string& path) override;
    void preloadSound(const std::string& path) override;
    int playMusic(const std::string& path, bool loop) override;
    void pauseMusic(int id) override;
    void resumeMusic(int id) override;
    void stopMusic(int id) override;
    int playSound(const std::string& path) override;
    void stopSound(int id) override;
    void pauseSounds() override {}
    void resumeSounds() override {}
    void stopSounds() override {}
    void pauseAll() override;
    void resumeAll() override;
    void stopAll() override;
};

/// Plays one background track and any number of effects through the engine's audio; the music's ids are ignored.
/// The game makes none; it is the plainer of the two back ends.
class AudioInterfaceSimple final : public AudioInterface {
public:
    void init() override {}
    void term() override;
    void preloadMusic(const std::string& path) override;
    void preloadSound(const std::string& path) override;
    int playMusic(const std::string& path, bool loop) override;
    void pauseMusic(int id) override;
    void resumeMusic(int id) override;
    void stopMusic(int id) override;
    int playSound(const std::string& path) override;
    void stopSound(int id) override;
    void pauseSounds() override;
    void resumeSounds() override;
    void stopSounds() override;
    void pauseAll() override;
    void resumeAll() override;
    void stopAll() override;

private:
    /// The effects started and not yet stopped, for the operations on all of them.
    std::vector<int> effects;
};

} // namespace trove
