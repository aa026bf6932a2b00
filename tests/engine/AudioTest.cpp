/*
 * Plays generated tones through the engine's audio and checks the state kept for each sound id,
 * the memory held by samples and the sound that reaches the device. The SDL driver is chosen by an
 * environment variable shared by the whole process, so it is set before a Stage is built and put
 * back afterwards. toneWav supplies the sound files, which means no real assets are needed.
 */
#include "engine/audio/Audio.h"

#include "support/engine/CapturedMix.h"
#include "support/engine/Stage.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace trove {
namespace {

/// Seconds of a quiet tone, as a WAV file.
std::string toneWav(std::uint32_t seconds = 1) {
    constexpr std::uint32_t rate = 22050;
    std::vector<std::int16_t> samples(std::size_t(rate) * seconds);
    // The sign flips every 25 samples, so a full wave takes 50 and the square tone sounds at 22050
    // / 50 = 441 Hz.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>((i / 25) % 2 ? 3000 : -3000);
    std::string bytes;
    // Writes the low byte first, as WAV files expect, whatever the machine's own order.
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    bytes += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    put(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(dataSize, 4);
    // Samples go in as they lie in memory, which matches the file format on a little-endian
    // machine.
    bytes.append(reinterpret_cast<const char*>(samples.data()), dataSize);
    return bytes;
}

TEST(Audio, PlaysLoopsPausesAndStopsByIdWithOrWithoutADevice) {
    // With the driver "none" there is no device, yet ids, pausing and resuming must behave just
    // the same.
    for (const char* driver : {"dummy", "none"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        Stage stage;
        stage.putAsset("audio/tone.wav", toneWav());
        Audio& audio = stage.engine->getAudio();
        EXPECT_EQ(audio.hasDevice(), std::string(driver) == "dummy");

        EXPECT_TRUE(audio.preload("audio/tone.wav"));
        const int loop = audio.play("audio/tone.wav", true, 0.5f);
        ASSERT_NE(loop, Audio::kNoSound);
        EXPECT_TRUE(audio.isPlaying(loop));
        audio.pause(loop);
        EXPECT_FALSE(audio.isPlaying(loop));
        audio.resume(loop);
        EXPECT_TRUE(audio.isPlaying(loop));
        audio.stop(loop);
        EXPECT_FALSE(audio.isPlaying(loop));

        EXPECT_EQ(audio.play("audio/missing.ogg"), Audio::kNoSound);
        EXPECT_NE(stage.errors.back().find("audio/missing.ogg"), std::string::npos) << driver;
        // The app's pause brings back only what it paused.
        audio.playMusic("audio/tone.wav");
        const int held = audio.play("audio/tone.wav", true);
        const int playing = audio.play("audio/tone.wav", true);
        // Paused by hand before the engine pauses, so the engine's resume must leave it paused.
        audio.pause(held);
        stage.engine->pause();
        EXPECT_FALSE(audio.isMusicPlaying());
        EXPECT_FALSE(audio.isPlaying(playing));
        stage.engine->resume();
        EXPECT_TRUE(audio.isMusicPlaying());
        EXPECT_TRUE(audio.isPlaying(playing));
        EXPECT_FALSE(audio.isPlaying(held));
    }
    // Later tests in the same process read this variable too.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

/// The bytes the C library's allocator has handed out and not had back, mapped blocks included.
std::size_t heldBytes() {
    // Large blocks may be mapped on their own and are then counted in hblkhd, not in uordblks; a
    // long sound could otherwise go unseen.
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

TEST(Audio, ALoopLetsGoOfItsSamplesOnceItsLastVoiceStops) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' allocator keeps its own count";
#endif
    Stage stage;
    stage.putAsset("audio/tune.wav", toneWav(20));
    Audio& audio = stage.engine->getAudio();
    ASSERT_TRUE(audio.hasDevice());
    // Taken once the asset is stored and the device is open, so the growth measured next comes
    // from playing.
    const std::size_t before = heldBytes();
    const int first = audio.play("audio/tune.wav", true);
    const int second = audio.play("audio/tune.wav", true);
    const std::size_t playing = heldBytes();
    ASSERT_GT(playing, before + 1'500'000) << "20 s of sound read whole";

    // Both voices share one set of samples, so stopping the first frees next to nothing. The
    // 100,000 byte margins absorb small unrelated allocations.
    audio.stop(first);
    EXPECT_GT(heldBytes(), playing - 100'000) << "the other voice still plays it";
    audio.stop(second);
    EXPECT_LT(heldBytes(), before + 100'000);
    const int again = audio.play("audio/tune.wav", true);
    EXPECT_TRUE(audio.isPlaying(again)) << "read again when it next plays";
}

TEST(Audio, TheMixOfWhatPlaysReachesTheDevice) {
    const Sandbox capture;
    const CapturedMix mix(capture);
    std::size_t start = 0;
    {
        Stage stage;
        stage.putAsset("audio/tone.wav", toneWav());
        ASSERT_TRUE(stage.engine->getAudio().hasDevice());
        // Marks where the capture stands before the sound starts, so that only what follows is
        // examined.
        start = mix.size();
        stage.engine->getAudio().play("audio/tone.wav", true);
        ASSERT_TRUE(mix.waitFor(0.3));
    }

    // Read after the inner scope has closed the stage. One non-zero sample is enough to tell the
    // tone from silence.
    const std::vector<std::int16_t> samples = mix.samplesFrom(start);
    EXPECT_GT(samples.size(), 500u);
    EXPECT_TRUE(std::any_of(samples.begin(), samples.end(), [](std::int16_t sample) { return sample != 0; }));
}

} // namespace
} // namespace trove
