#include "support/Sandbox.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace trove {
namespace {

namespace fs = std::filesystem;

std::string makeTemporaryFolder() {
    // In memory where the system offers it: every save waits for the disk.
    const fs::path parent = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
    std::string path = parent / "tumbletrove-XXXXXX";
    if (!mkdtemp(path.data())) {
        std::perror(path.c_str());
        std::abort();
    }
    return path + '/';
}

// The game speaks the language that the environment names. Tests hear English, whatever the machine's language,
// unless they name another before their sandbox; it ends with the sandbox.
void speakEnglish() {
    setenv("LANGUAGE", "en", 1);
}

const bool englishFromTheStart = (speakEnglish(), true);

std::string put(std::string path, std::string_view bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

} // namespace

Sandbox::Sandbox() : folder(makeTemporaryFolder()) {
    Files::setWritableFolder(folder + "saves/");
    Files::setAssetFolders({folder + "assets/", Files::getShippedAssetFolder()});
    setLogSink([this](LogLevel level, const std::string& line) {
        (level == LogLevel::Error ? errors : debugLines).push_back(line);
    });
}

// The writable folder is left as it is, so that a stray save after the test can't reach the player's own.
Sandbox::~Sandbox() {
    setLogSink({});
    Files::setAssetFolders({});
    Files::setSearchPaths({});
    speakEnglish();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

std::string Sandbox::putAsset(std::string_view name, std::string_view bytes) const {
    return put(concat(folder, "assets/", name), bytes);
}

std::string Sandbox::putSave(std::string_view name, std::string_view bytes) const {
    return put(concat(folder, "saves/", name), bytes);
}

void Sandbox::hideShippedAssets() const {
    Files::setAssetFolders({folder + "assets/"});
}

} // namespace trove
