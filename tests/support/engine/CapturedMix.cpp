#include "support/engine/CapturedMix.h"

#include "platform/Files.h"

#include <SDL_log.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace trove {

CapturedMix::CapturedMix(const Sandbox& sandbox) : file(sandbox.folder + "mix.raw") {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    // The disk driver announces itself as a critical message on the standard error, which would stand among a failed
    // test's lines as if it were the cause. SDL's own sound messages are quiet until its next quit.
    SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_NUM_LOG_PRIORITIES);
}

CapturedMix::~CapturedMix() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("SDL_DISKAUDIOFILE");
}

std::size_t CapturedMix::size() const {
    std::error_code missing;
    const auto bytes = std::filesystem::file_size(file, missing);
    return missing ? 0 : static_cast<std::size_t>(bytes);
}

bool CapturedMix::waitFor(double seconds) const {
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels))
        return false;
    const auto bytes = static_cast<std::size_t>(seconds * frequency * channels * SDL_AUDIO_BITSIZE(format) / 8);
    const std::size_t until = size() + bytes;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (size() < until) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

std::vector<std::int16_t> CapturedMix::samplesFrom(std::size_t from) const {
    const std::string bytes = Files::read(file).value_or("");
    std::vector<std::int16_t> samples;
    for (std::size_t i = from; i + 1 < bytes.size(); i += 2)
        samples.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                    (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    return samples;
}

} // namespace trove
