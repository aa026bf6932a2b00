#include "app/audio/AudioInterfaceEx.h"
#include "app/audio/AudioManager.h"
#include "app/state/CustomEventType.h"
#include "model/store/StorageConfig.h"
#include "support/engine/CapturedMix.h"
#include "support/engine/Stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace trove {
namespace {

/// The game's audio mixed into a file by SDL's disk driver, as a device would play it.
class CapturedAudio : public testing::Test {
protected:
    CapturedAudio() { resetStores(); }

    /// How loud the mix was while `play` ran and half a second of sound after, as the root mean square of its
    /// samples. What the device gave before `play` began is left out.
    template <typename Play>
    double loudnessOf(Play play, AudioInterfaceType backEnd = AudioInterfaceTypeEx) {
        const CapturedMix mix(capture);
        std::size_t start = 0;
        {
            Stage stage;
            std::unique_ptr<AudioInterface> playing;
            if (backEnd == AudioInterfaceTypeSimple)
                playing = std::make_unique<AudioInterfaceSimple>();
            else
                playing = std::make_unique<AudioInterfaceEx>();
            AudioManager audio(std::move(playing));
            audio.init();
            start = mix.size();
            play(audio, mix);
            EXPECT_TRUE(mix.waitFor(0.5)) << "the device takes the mix";
            audio.stopAll();
        }
        const std::vector<std::int16_t> samples = mix.samplesFrom(start);
        double sum = 0;
        for (const std::int16_t sample : samples)
            sum += double(sample) * sample;
        EXPECT_GT(samples.size(), 10000u) << "a capture of some length";
        return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
    }

    Sandbox capture;
};

TEST_F(CapturedAudio, TheMenuMusicAndAClickAreHeardAndNothingWhenSwitchedOff) {
    const double music = loudnessOf([](AudioManager& audio, const CapturedMix&) { audio.onEvent(EventMusicMenu, 0); });
    const double click = loudnessOf([](AudioManager& audio, const CapturedMix& mix) {
        for (int i = 0; i < 4; ++i) {
            audio.onEvent(EventClick, 0);
            ASSERT_TRUE(mix.waitFor(0.1));
        }
    });
    const double off = loudnessOf([](AudioManager& audio, const CapturedMix&) {
        audio.setMusicEnabled(false);
        audio.setSoundEnabled(false);
        audio.onEvent(EventMusicMenu, 0);
        audio.onEvent(EventMusicGame, 0);
        audio.onEvent(EventClick, 0);
    });
    const double simple = loudnessOf(
        [](AudioManager& audio, const CapturedMix&) {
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
