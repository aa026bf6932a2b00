/*
 * Maps tracks, sounds and game events to files and passes the playing to the back end. An event
 * enters through onEvent, which finds its sound or track; the play methods then check the player's
 * switch and the back end, look the path up in one shared table and start it. The current track
 * and its id are kept, so that a repeated request is ignored and a new track stops the old one
 * first. Once term() has run, playback calls do nothing.
 */
#include "app/audio/AudioManager.h"

#include "app/state/CustomEventType.h"
#include "model/store/StorageConfig.h"
#include "platform/Log.h"

#include <utility>

namespace trove {

namespace {

// The two tracks, then the seventeen sounds by their numbers.
constexpr const char* kFiles[] = {
    "audio/music/mp3/music_menu.mp3",
    "audio/music/mp3/music_game.mp3",
    "audio/sounds/ogg/sound_break_blocks_1.ogg",
    "audio/sounds/ogg/sound_break_blocks_2.ogg",
    "audio/sounds/ogg/sound_break_blocks_poof.ogg",
    "audio/sounds/ogg/sound_undo_move.ogg",
    "audio/sounds/ogg/sound_menu_down.ogg",
    "audio/sounds/ogg/sound_popup.ogg",
    "audio/sounds/ogg/sound_popup_level_finished.ogg",
    "audio/sounds/ogg/sound_popup_level_finished.ogg",
    "audio/sounds/ogg/sound_popup_level_finished.ogg",
    "audio/sounds/ogg/sound_popup_level_finished.ogg",
    "audio/sounds/ogg/sound_popup_level_failed.ogg",
    "audio/sounds/ogg/sound_popup_world_finished.ogg",
    "audio/sounds/ogg/sound_menu_down.ogg",
    "audio/sounds/ogg/sound_powerup_achieved.ogg",
    "audio/sounds/ogg/sound_powerup_hammer.ogg",
    "audio/sounds/ogg/sound_powerup_wand.ogg",
    "audio/sounds/ogg/sound_powerup_bomb.ogg",
};
// Catches a file added without raising its count, or the reverse: 2 tracks and 17 sounds need 19
// entries. It cannot see a wrong order, so a new file must stand at the place its number gives.
static_assert(std::size(kFiles) == AudioManager::kMusicCount + AudioManager::kSoundCount);

struct EventSound {
    CustomEventType event;
    AudioManager::AudioSound sound;
};

// Events may share a sound, as the two popups do, but an event belongs here only once: the search
// in onEvent stops at its first entry.
constexpr EventSound kEventSounds[] = {
    {EventLevelFinished0, AudioManager::AudioSoundLevelFinished0},
    {EventLevelFinished1, AudioManager::AudioSoundLevelFinished1},
    {EventLevelFinished2, AudioManager::AudioSoundLevelFinished2},
    {EventLevelFinished3, AudioManager::AudioSoundLevelFinished3},
    {EventLevelFailed, AudioManager::AudioSoundLevelFailed},
    {EventWorldFinished, AudioManager::AudioSoundWorldFinished},
    {EventClick, AudioManager::AudioSoundMenuDown},
    {EventBreakBlocks1, AudioManager::AudioSoundBreakBlocks1},
    {EventBreakBlocks2, AudioManager::AudioSoundBreakBlocks2},
    {EventBreakBlocksPoof, AudioManager::AudioSoundBreakBlocksPoof},
    {EventPowerupActivated, AudioManager::AudioSoundPowerupActivated},
    {EventPowerupWandUsed, AudioManager::AudioSoundPowerupWand},
    {EventPowerupHammerUsed, AudioManager::AudioSoundPowerupHammer},
    {EventPowerupBombUsed, AudioManager::AudioSoundPowerupBomb},
    {EventRatingPopup, AudioManager::AudioSoundPopup},
    {EventInfoPopup, AudioManager::AudioSoundPopup},
    {EventUndo, AudioManager::AudioSoundUndoMove},
};

} // namespace

AudioManager::AudioManager(std::unique_ptr<AudioInterface> audioInterface)
    : audioInterface(std::move(audioInterface)) {}

AudioManager::~AudioManager() {
    term();
}

void AudioManager::init() {
    if (audioInterface)
        audioInterface->init();
}

void AudioManager::term() {
    if (!audioInterface)
        return;
    audioInterface->term();
    // Letting go of the back end makes a second call return at once, such as the destructor's
    // after an explicit term().
    audioInterface.reset();
}

void AudioManager::setSoundEnabled(bool enabled) {
    if (enabled == soundEnabled)
        return;
    soundEnabled = enabled;
    StorageConfig::getInstance()->setSoundEnabled(enabled);
}

void AudioManager::setMusicEnabled(bool enabled) {
    if (enabled == musicEnabled)
        return;
    musicEnabled = enabled;
    StorageConfig::getInstance()->setMusicEnabled(enabled);
}

std::string AudioManager::getMusic(AudioMusic music) {
    return music >= 0 && music < kMusicCount ? kFiles[music] : "";
}

// Sounds follow the tracks in the table, so the number is shifted by the track count:
// AudioSoundUndoMove is 3 and reads entry 2 + 3 = 5. A number outside 0 to 16 gives an empty path.
std::string AudioManager::getSound(AudioSound sound) {
    return sound >= 0 && sound < kSoundCount ? kFiles[kMusicCount + sound] : "";
}

void AudioManager::preloadMusic(AudioMusic music) {
    if (musicEnabled && audioInterface)
        audioInterface->preloadMusic(getMusic(music));
}

void AudioManager::preloadSound(AudioSound sound) {
    if (soundEnabled && audioInterface)
        audioInterface->preloadSound(getSound(sound));
}

void AudioManager::playMusic(AudioMusic music, bool loop) {
    // The track that is already current must not start over. AudioMusicNone is 6, past the two
    // tracks, so its path is empty and it is refused before the running track is stopped.
    if (!musicEnabled || music == currentMusic || !audioInterface || getMusic(music).empty())
        return;
    // Must come before the two assignments below, because it resets both the id and the current
    // track.
    stopMusic();
    musicId = audioInterface->playMusic(getMusic(music), loop);
    currentMusic = music;
}

int AudioManager::playSound(AudioSound sound) {
    if (!soundEnabled || !audioInterface)
        return -1;
    return audioInterface->playSound(getSound(sound));
}

void AudioManager::stopMusic() {
    // With music switched off the back end is not asked, so a caller who wants silence stops the
    // music before turning the switch off.
    if (musicEnabled && musicId != -1 && audioInterface) {
        audioInterface->stopMusic(musicId);
        musicId = -1;
    }
    currentMusic = AudioMusicNone;
}

void AudioManager::pauseMusic() {
    if (musicEnabled && musicId != -1 && audioInterface)
        audioInterface->pauseMusic(musicId);
}

void AudioManager::resumeMusic() {
    if (musicEnabled && musicId != -1 && audioInterface)
        audioInterface->resumeMusic(musicId);
}

void AudioManager::pauseSounds() {
    if (soundEnabled && audioInterface)
        audioInterface->pauseSounds();
}

void AudioManager::resumeSounds() {
    if (soundEnabled && audioInterface)
        audioInterface->resumeSounds();
}

void AudioManager::stopSounds() {
    if (soundEnabled && audioInterface)
        audioInterface->stopSounds();
}

void AudioManager::stopSound(int id) {
    if (soundEnabled && audioInterface)
        audioInterface->stopSound(id);
}

// Unlike pauseMusic and pauseSounds, this ignores the switches, so it also reaches music that
// plays on after its switch was turned off.
void AudioManager::pauseAll() {
    if (audioInterface)
        audioInterface->pauseAll();
}

void AudioManager::resumeAll() {
    if (audioInterface)
        audioInterface->resumeAll();
}

void AudioManager::stopAll() {
    if (audioInterface)
        audioInterface->stopAll();
    currentMusic = AudioMusicNone;
}

void AudioManager::onEvent(CustomEventType type, int) {
    for (const EventSound& entry : kEventSounds) {
        if (entry.event == type) {
            playSound(entry.sound);
            return;
        }
    }
    if (type == EventMusicMenu || type == EventMusicMenuAlt)
        return playMusic(AudioMusicMenu, true);
    if (type != EventMusicGame)
        return;
    StorageConfig& config = *StorageConfig::getInstance();
    int stored = config.getLastGameMusicId();
    // Never chosen (-1), or a number that names no track: the game music.
    if (stored == -1 || getMusic(static_cast<AudioMusic>(stored)).empty()) {
        if (stored != -1)
            logError("the stored game music ", stored, " names no track; the game music plays");
        stored = AudioMusicGame;
    }
    // Recorded before playMusic, which may return early, so the game track is known even while
    // music is off. A stored 0 is valid and plays the menu track; a stored 7 is logged and becomes
    // 1.
    gameMusic = static_cast<AudioMusic>(stored);
    config.setLastGameMusicId(stored);
    playMusic(gameMusic, true);
}

} // namespace trove
