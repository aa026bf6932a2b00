/*
 * Plays short sounds on mixer channels and one streamed music track, and keeps its own record of
 * both so that it can answer without a device. A play loads or finds the cached chunk, takes a
 * channel and files a voice under a new id, which the later calls look up. Voices point at chunks
 * without owning them, so a chunk must outlive its voices. Ended voices are cleared out when the
 * next sound is played, not when they end.
 */
#include "engine/audio/Audio.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace trove {
namespace {

constexpr int kChannels = 32;

// Volumes out of range are clamped before scaling to the mixer's whole numbers: 0.5 gives 64 of
// 128.
int mixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

// Owns the mixer's samples. They stay null without a device, and then there is nothing to free.
struct Audio::Chunk {
    Mix_Chunk* samples = nullptr;
    ~Chunk() {
        if (samples)
            Mix_FreeChunk(samples);
    }
};

struct Audio::Music {
    Mix_Music* track = nullptr;
    bool playing = false;
    bool paused = false;
    ~Music() {
        if (track)
            Mix_FreeMusic(track);
    }
};

// `device` turns true only once the mixer is open; after a failure it stays false, and the other
// methods skip their mixer calls.
Audio::Audio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logError("There is no sound: ", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logError("There is no sound device; the game plays on in silence: ", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    device = true;
    Mix_AllocateChannels(kChannels);
}

// Music and chunks are freed while the mixer is still open, and the channels are halted first so
// that none is reading samples as they go. Left to the members' own destructors, the freeing would
// come after the mixer had closed.
Audio::~Audio() {
    music.reset();
    if (device) {
        Mix_HaltChannel(-1);
        chunks.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

Audio::Chunk* Audio::load(std::string_view name) {
    const auto found = chunks.find(name);
    if (found != chunks.end())
        return found->second.get();
    auto chunk = std::make_unique<Chunk>();
    const auto path = Files::findAsset(name);
    if (!path) {
        logError("There is no sound ", name);
        return nullptr;
    }
    // In silence an empty chunk is cached, so a sound whose file exists still gets an id, while a
    // missing file fails just as it does with a device.
    if (device) {
        chunk->samples = Mix_LoadWAV(path->c_str());
        if (!chunk->samples) {
            logError("Can't read the sound ", name, ": ", Mix_GetError());
            return nullptr;
        }
    }
    return chunks.emplace(std::string(name), std::move(chunk)).first->second.get();
}

bool Audio::preload(std::string_view name) {
    return load(name) != nullptr;
}

// Halts and forgets each voice on this chunk before freeing it, as they hold plain pointers to it.
// Unknown names are ignored.
void Audio::uncache(std::string_view name) {
    const auto found = chunks.find(name);
    if (found == chunks.end())
        return;
    for (auto voice = voices.begin(); voice != voices.end();) {
        if (voice->second.chunk == found->second.get()) {
            if (voice->second.channel >= 0)
                Mix_HaltChannel(voice->second.channel);
            voice = voices.erase(voice);
        } else {
            ++voice;
        }
    }
    chunks.erase(found);
}

void Audio::forgetEnded() {
    std::erase_if(voices, [this](const auto& entry) {
        const Voice& voice = entry.second;
        if (!device)
            return !voice.loop && !voice.paused; // a silent sound that does not loop is over at once
        // The mixer hands a finished channel to later sounds, so a channel now carrying other
        // samples means this voice is over. A paused voice is kept.
        return voice.channel < 0 || (!Mix_Playing(voice.channel) && !voice.paused) ||
               Mix_GetChunk(voice.channel) != voice.chunk->samples;
    });
}

// An id is given even if no channel is free. Such a voice has channel -1, does not count as
// playing and is cleared at the next play.
int Audio::play(std::string_view name, bool loop, float volume) {
    forgetEnded();
    Chunk* chunk = load(name);
    if (!chunk)
        return kNoSound;
    Voice voice{-1, chunk, false, loop};
    if (device) {
        // The mixer counts extra repeats: -1 loops without end, 0 plays once.
        voice.channel = Mix_PlayChannel(-1, chunk->samples, loop ? -1 : 0);
        // A channel keeps the volume of its last sound, so it is set for every play.
        if (voice.channel >= 0)
            Mix_Volume(voice.channel, mixVolume(volume));
    }
    const int id = nextId++;
    voices[id] = voice;
    return id;
}

const Audio::Voice* Audio::find(int id) const {
    const auto found = voices.find(id);
    return found == voices.end() ? nullptr : &found->second;
}

void Audio::pause(int id) {
    if (auto* voice = const_cast<Voice*>(find(id))) {
        voice->paused = true;
        if (voice->channel >= 0)
            Mix_Pause(voice->channel);
    }
}

void Audio::resume(int id) {
    if (auto* voice = const_cast<Voice*>(find(id))) {
        voice->paused = false;
        if (voice->channel >= 0)
            Mix_Resume(voice->channel);
    }
}

void Audio::stop(int id) {
    const Voice* voice = find(id);
    if (!voice)
        return;
    if (voice->channel >= 0)
        Mix_HaltChannel(voice->channel);
    // Copied out first, as erasing the entry leaves `voice` dangling.
    const Chunk* chunk = voice->chunk;
    const bool looped = voice->loop;
    voices.erase(id);
    // What loops is music, read whole and many megabytes long: once nothing plays it, it is let go, to be read again
    // when it next plays. Effects stay, as they come again and again.
    if (!looped ||
        std::any_of(voices.begin(), voices.end(), [chunk](const auto& entry) { return entry.second.chunk == chunk; }))
        return;
    // Chunks are keyed by name and the voice knows only the pointer, so they are searched by
    // value. If two voices loop one chunk, the first stop leaves it and the second frees it.
    const auto held =
        std::find_if(chunks.begin(), chunks.end(), [chunk](const auto& entry) { return entry.second.get() == chunk; });
    if (held != chunks.end())
        chunks.erase(held);
}

void Audio::setVolume(int id, float volume) {
    if (const Voice* voice = find(id); voice && voice->channel >= 0)
        Mix_Volume(voice->channel, mixVolume(volume));
}

bool Audio::isPlaying(int id) const {
    const Voice* voice = find(id);
    if (!voice || voice->paused)
        return false;
    // No time passes in silence: a looping sound plays until it is stopped or paused, and any
    // other is over at once.
    if (!device)
        return voice->loop;
    return voice->channel >= 0 && Mix_Playing(voice->channel) && Mix_GetChunk(voice->channel) == voice->chunk->samples;
}

// Cached chunks stay, looping ones too, unlike after `stop`.
void Audio::stopAll() {
    if (device)
        Mix_HaltChannel(-1);
    voices.clear();
}

void Audio::pauseAll() {
    for (auto& [id, voice] : voices)
        if (!voice.paused) {
            pausedTogether.push_back(id);
            pause(id);
        }
    musicPausedTogether = music && !music->paused;
    if (musicPausedTogether)
        pauseMusic();
}

// The list is emptied as it is taken, so a second call resumes nothing. Ids stopped meanwhile are
// no longer found, and are passed over.
void Audio::resumeAll() {
    for (const int id : std::exchange(pausedTogether, {}))
        resume(id);
    if (std::exchange(musicPausedTogether, false))
        resumeMusic();
}

// The old track stops first, so it is gone even if the new one can't be found or read.
void Audio::playMusic(std::string_view name, bool loop) {
    stopMusic();
    const auto path = Files::findAsset(name);
    if (!path) {
        logError("There is no music ", name);
        return;
    }
    music = std::make_unique<Music>();
    if (device) {
        music->track = Mix_LoadMUS(path->c_str());
        if (!music->track) {
            logError("Can't read the music ", name, ": ", Mix_GetError());
            // Without this a track that failed to load would count as music playing.
            music.reset();
            return;
        }
        // The stored volume carries over from track to track, even if it was set while no music
        // was loaded.
        Mix_VolumeMusic(mixVolume(musicVolume));
        // Unlike for channels, this count is of plays, so 1 means once.
        Mix_PlayMusic(music->track, loop ? -1 : 1);
    }
    music->playing = true;
}

void Audio::stopMusic() {
    if (device && music)
        Mix_HaltMusic();
    music.reset();
}

void Audio::pauseMusic() {
    if (!music)
        return;
    music->paused = true;
    if (device)
        Mix_PauseMusic();
}

void Audio::resumeMusic() {
    if (!music)
        return;
    music->paused = false;
    if (device)
        Mix_ResumeMusic();
}

void Audio::setMusicVolume(float volume) {
    musicVolume = volume;
    if (device)
        Mix_VolumeMusic(mixVolume(volume));
}

// The mixer reports paused music as playing, so the flag is checked first. In silence a track
// counts as playing until stopped or paused, even one that does not loop.
bool Audio::isMusicPlaying() const {
    if (!music || music->paused)
        return false;
    return !device || Mix_PlayingMusic();
}

} // namespace trove
