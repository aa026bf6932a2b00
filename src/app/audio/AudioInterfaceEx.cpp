/*
 * Two back ends play music and sounds through the running engine's audio. Each call looks the
 * engine up afresh, so neither keeps a pointer to it, and without an engine nothing plays. The
 * first treats music as one more sound with its own id. The second sends music to the engine's
 * background track and remembers the ids of its effects, so that it can pause, resume or stop them
 * as a group.
 */
#include "app/audio/AudioInterfaceEx.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"

#include <algorithm>

namespace trove {

namespace {

Audio* engineAudio() {
    Engine* engine = Engine::find();
    return engine ? &engine->getAudio() : nullptr;
}

/// Runs the call on the engine's audio when there is one.
template <typename Call>
void withAudio(Call&& call) {
    if (Audio* audio = engineAudio())
        call(*audio);
}

/// Plays on the engine's audio; no id without one.
int play(const std::string& path, bool loop) {
    Audio* audio = engineAudio();
    return audio ? audio->play(path, loop, 1.0f) : Audio::kNoSound;
}

} // namespace

void AudioInterfaceEx::term() {
    withAudio([](Audio& audio) { audio.stopAll(); });
}

void AudioInterfaceEx::preloadMusic(const std::string& path) {
    withAudio([&](Audio& audio) { (void)audio.preload(path); });
}

void AudioInterfaceEx::preloadSound(const std::string& path) {
    preloadMusic(path);
}

int AudioInterfaceEx::playMusic(const std::string& path, bool loop) {
    return play(path, loop);
}

void AudioInterfaceEx::pauseMusic(int id) {
    withAudio([&](Audio& audio) { audio.pause(id); });
}

void AudioInterfaceEx::resumeMusic(int id) {
    withAudio([&](Audio& audio) { audio.resume(id); });
}

void AudioInterfaceEx::stopMusic(int id) {
    withAudio([&](Audio& audio) { audio.stop(id); });
}

// A sound is played as a track that does not loop. Both get their ids from the same play call,
// which is why stopSound can pass its id to stopMusic.
int AudioInterfaceEx::playSound(const std::string& path) {
    return playMusic(path, false);
}

void AudioInterfaceEx::stopSound(int id) {
    stopMusic(id);
}

void AudioInterfaceEx::pauseAll() {
    withAudio([](Audio& audio) { audio.pauseAll(); });
}

void AudioInterfaceEx::resumeAll() {
    withAudio([](Audio& audio) { audio.resumeAll(); });
}

void AudioInterfaceEx::stopAll() {
    withAudio([](Audio& audio) { audio.stopAll(); });
}

void AudioInterfaceSimple::term() {
    stopAll();
}

void AudioInterfaceSimple::preloadMusic(const std::string&) {
    // The background track streams: there is nothing to read ahead.
}

void AudioInterfaceSimple::preloadSound(const std::string& path) {
    withAudio([&](Audio& audio) { (void)audio.preload(path); });
}

// With a single background track the id is a constant 0, returned even when no engine runs. It
// differs from the -1 that AudioManager takes for no music, so later pause and stop calls still
// arrive here.
int AudioInterfaceSimple::playMusic(const std::string& path, bool loop) {
    withAudio([&](Audio& audio) { audio.playMusic(path, loop); });
    return 0;
}

void AudioInterfaceSimple::pauseMusic(int) {
    withAudio([](Audio& audio) { audio.pauseMusic(); });
}

void AudioInterfaceSimple::resumeMusic(int) {
    withAudio([](Audio& audio) { audio.resumeMusic(); });
}

void AudioInterfaceSimple::stopMusic(int) {
    withAudio([](Audio& audio) { audio.stopMusic(); });
}

int AudioInterfaceSimple::playSound(const std::string& path) {
    const int id = play(path, false);
    // A sound that did not start has no id worth keeping for the group operations.
    if (id != Audio::kNoSound)
        effects.push_back(id);
    return id;
}

void AudioInterfaceSimple::stopSound(int id) {
    withAudio([&](Audio& audio) { audio.stop(id); });
    std::erase(effects, id);
}

void AudioInterfaceSimple::pauseSounds() {
    withAudio([&](Audio& audio) {
        for (const int id : effects)
            audio.pause(id);
    });
}

void AudioInterfaceSimple::resumeSounds() {
    withAudio([&](Audio& audio) {
        for (const int id : effects)
            audio.resume(id);
    });
}

void AudioInterfaceSimple::stopSounds() {
    withAudio([&](Audio& audio) {
        for (const int id : effects)
            audio.stop(id);
    });
    // The loop above needs the ids, so they are dropped only after it, and also when no engine
    // runs.
    effects.clear();
}

void AudioInterfaceSimple::pauseAll() {
    // The 0 is a filler, since the music calls here ignore their id.
    pauseMusic(0);
    pauseSounds();
}

void AudioInterfaceSimple::resumeAll() {
    resumeMusic(0);
    resumeSounds();
}

void AudioInterfaceSimple::stopAll() {
    stopMusic(0);
    stopSounds();
}

} // namespace trove
