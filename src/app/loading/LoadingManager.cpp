/*
 * Runs the boot as a row of steps, each cut into substeps, so that the caller can draw the
 * progress between two calls. Each `LoadingManager::next` advances the active step by one substep,
 * and the step's `load` picks its work by the number reached. When a step is done, the following
 * call moves on to the next one. The steps do their work through the controller or the engine, and
 * later steps rely on what earlier ones created.
 */
#include "app/loading/LoadingManager.h"

#include "app/ads/AdsManager.h"
#include "app/audio/AudioManager.h"
#include "app/controller/GameController.h"
#include "engine/Engine.h"

namespace trove {

void LoadingStep::next() {
    // Reaching the count ends the step: with 3 substeps, going from 2 to 3 sets `done`, and
    // `loadNext` then loads nothing. The highest number `load` sees this way is the count less
    // one.
    if (subStep < subStepCount && ++subStep >= subStepCount)
        done = true;
}

void LoadingStep::loadNext() {
    next();
    if (!done)
        load();
}

void LoadingManager::addStep(std::unique_ptr<LoadingStep> step) {
    // The count is read only here, so it must be final before the step is added.
    totalSubSteps += step->subStepCount;
    steps.push_back(std::move(step));
}

void LoadingManager::next() {
    // -1 means not started. The first call both picks the first step and runs it; with no steps
    // the index stays at -1.
    if (currentIndex == -1) {
        if (steps.empty())
            return;
        currentIndex = 0;
        activeStep = steps.front().get();
        if (!activeStep->done) {
            activeStep->loadNext();
            ++doneSubSteps;
        }
        return;
    }
    if (!activeStep)
        return;
    if (!activeStep->done) {
        activeStep->loadNext();
        ++doneSubSteps;
        return;
    }
    // After the last step the active one is dropped, and further calls return at once.
    if (!isNext()) {
        activeStep = nullptr;
        return;
    }
    activeStep = steps[++currentIndex].get();
    activeStep->loadNext();
    ++doneSubSteps;
}

int LoadingManager::getProgress() const {
    if (totalSubSteps == 0)
        return 0;
    // Cut to a whole percentage: 1 of 3 substeps gives 33.
    return static_cast<int>(static_cast<float>(doneSubSteps) / static_cast<float>(totalSubSteps) * 100.0f);
}

void LoadingStepStorage::load() {
    // The points are loaded one substep after the storage; other numbers do nothing.
    if (subStep == 1)
        controller->loadStorage();
    else if (subStep == 2)
        controller->loadStoragePoints();
}

void LoadingStepAds::load() {
    if (subStep == 0)
        controller->adsManager->init();
}

void LoadingStepSpritesheets::load() {
    // A missing sheet or picture is the engine's to log; loading goes on without it.
    constexpr const char* kSheets[] = {"sheets/sheet_choose.plist", "sheets/sheet_main.plist"};
    constexpr const char* kPictures[] = {"bkg_main.png", "bkg_choose.png", "bkg_play.png"};
    Engine* engine = Engine::find();
    if (subStep < 0 || subStep >= subStepCount || !engine)
        return;
    // Numbers 0 and 1 are the sheets, and the pictures follow: 3 becomes index 1,
    // `bkg_choose.png`.
    if (subStep < 2) {
        waiting = false;
        (void)engine->getTextures().addSheet(kSheets[subStep]);
    } else {
        (void)engine->getTextures().getTexture(kPictures[subStep - 2]);
    }
}

void LoadingStepGame::load() {
    // Number 3 has no work and falls to the default.
    switch (subStep) {
    case 0:
        controller->loadGame();
        break;
    case 1:
        controller->loadAudioManager();
        break;
    case 2:
        controller->loadSkinManager();
        break;
    case 4:
        controller->loadOthers();
        break;
    case 5:
        controller->loadGameData();
        break;
    default:
        break;
    }
}

void LoadingStepMusic::load() {
    if (subStep != 0)
        return;
    // The audio manager is created by the game step, so this step and the sounds must run after
    // it.
    controller->audioManager->preloadMusic(AudioManager::AudioMusicMenu);
    controller->audioManager->playMusic(AudioManager::AudioMusicMenu, true);
}

void LoadingStepSounds::load() {
    using Sound = AudioManager::AudioSound;
    // One row for each substep; the step's count must not exceed the four rows.
    static const std::vector<Sound> kSounds[] = {
        {AudioManager::AudioSoundBreakBlocks1, AudioManager::AudioSoundBreakBlocks2,
         AudioManager::AudioSoundBreakBlocksPoof},
        {AudioManager::AudioSoundUndoMove, AudioManager::AudioSoundMenuDown, AudioManager::AudioSoundPopup},
        {AudioManager::AudioSoundPowerupActivated, AudioManager::AudioSoundPowerupHammer,
         AudioManager::AudioSoundPowerupWand, AudioManager::AudioSoundPowerupBomb},
        {AudioManager::AudioSoundLevelFinished0, AudioManager::AudioSoundLevelFailed},
    };
    if (subStep < 0 || subStep >= subStepCount)
        return;
    for (const Sound sound : kSounds[subStep])
        controller->audioManager->preloadSound(sound);
}

void addGameLoadingSteps(LoadingManager& manager, GameController* controller) {
    // The order here is the order of loading. Ownership passes to the manager with `addStep`.
    std::unique_ptr<LoadingStep> steps[] = {
        std::make_unique<LoadingStepStorage>(controller),      std::make_unique<LoadingStepAds>(controller),
        std::make_unique<LoadingStepSpritesheets>(controller), std::make_unique<LoadingStepGame>(controller),
        std::make_unique<LoadingStepMusic>(controller),        std::make_unique<LoadingStepSounds>(controller),
    };
    for (auto& step : steps) {
        step->init();
        manager.addStep(std::move(step));
    }
}

} // namespace trove
