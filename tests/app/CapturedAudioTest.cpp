#include "app/audio/AudioInterfaceEx.h"
#include "app/audio/AudioManager.h"
#include "app/state/CustomEventType.h"
#include "model/store/StorageConfig.h"
#include "platform/Files.h"
#include "support/engine/Stage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <thread>

namespace trove {
namespace {

/// The game's audio mixed into a file by SDL's disk driver, as a device would play it.
class CapturedAudio : public testing::Test {
protected:
    CapturedAudio() { resetStores(); }
    ~CapturedAudio() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    /// How loud the mix was while `play` ran and half a second after, as the root mean square of its samples.
    template <typename Play>
    double loudnessOf(Play play, AudioInterfaceType backEnd = AudioInterfaceTypeEx) {
        const std::string file = capture.folder + "mix.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        {
            Stage stage;
            std::unique_ptr<AudioInterface> playing;
            if (backEnd == AudioInterfaceTypeSimple)
                playing = std::make_unique<AudioInterfaceSimple>();
            else
                playing = std::make_unique<AudioInterfaceEx>();
            AudioManager audio(std::move(playing));
            audio.init();
            play(audio);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            audio.stopAll();
        }
        const std::string bytes = Files::read(file).value_or("");
        double sum = 0;
        const std::size_t count = bytes.size() / 2;
        for (std::size_t i = 0; i < count; ++i) {
            const auto sample =
                static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * i]) | (bytes[2 * i + 1] << 8));
            sum += double(sample) * sample;
        }
        EXPECT_GT(count, 10000u) << "a capture of some length";
        return count ? std::sqrt(sum / double(count)) : 0;
    }

    Sandbox capture;
};

TEST_F(CapturedAudio, TheMenuMusicAndAClickAreHeardAndNothingWhenSwitchedOff) {
    const double music = loudnessOf([](AudioManager& audio) { audio.onEvent(EventMusicMenu, 0); });
    const double click = loudnessOf([](AudioManager& audio) {
        for (int i = 0; i < 4; ++i) {
            audio.onEvent(EventClick, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    const double off = loudnessOf([](AudioManager& audio) {
        audio.setMusicEnabled(false);
        audio.setSoundEnabled(false);
        audio.onEvent(EventMusicMenu, 0);
        audio.onEvent(EventMusicGame, 0);
        audio.onEvent(EventClick, 0);
    });
    const double simple = loudnessOf(
        [](AudioManager& audio) {
            audio.onEvent(EventMusicGame, 0);
            audio.onEvent(EventUndo, 0);
        },
        AudioInterfaceTypeSimple);
    EXPECT_GT(simple, 100) << "the plainer back end plays too";
    EXPECT_GT(music, 100);
    EXPECT_GT(click, 100);
    EXPECT_LT(off, 1);
}

} // namespace
} // namespace trove
