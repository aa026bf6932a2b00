/*
 * Finds assets through ordered lists of folders, and replaces a file by writing a draft and
 * renaming it over the old one. The folder settings are shared by all calls and kept without a
 * lock. Reads and writes go through `Descriptor`, which carries on after interrupted or partial
 * calls and closes the file on every way out.
 */
#include "platform/Files.h"

#include "platform/Log.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

namespace trove {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> assetFolders;
std::vector<std::string> searchPaths;
std::string writableFolder;

/// An open file, closed at the end of its scope.
class Descriptor {
public:
    // O_CLOEXEC keeps the file from staying open in a program started by exec. The mode 0644
    // counts only when O_CREAT makes the file.
    Descriptor(const std::string& path, int flags) : number(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor() {
        // Closing may change `errno`, and `Files::write` logs the reason of the failure after this
        // has run.
        const int reason = errno;
        close();
        errno = reason;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    [[nodiscard]] bool isOpen() const { return number >= 0; }
    [[nodiscard]] bool sync() const { return ::fsync(number) == 0; }
    // The number becomes -1 before the close, so the destructor does not close it a second time.
    bool close() { return isOpen() && ::close(std::exchange(number, -1)) == 0; }

    [[nodiscard]] std::optional<std::string> readAll() const {
        std::string bytes;
        std::array<char, 16384> buffer{};
        // A count of 0 is the end of the file. EINTR means a signal came before any data, so the
        // read is tried again; another error discards what was read so far.
        for (ssize_t count = 0; (count = ::read(number, buffer.data(), buffer.size())) != 0;) {
            if (count > 0)
                bytes.append(buffer.data(), static_cast<std::size_t>(count));
            else if (errno != EINTR)
                return std::nullopt;
        }
        return bytes;
    }

    [[nodiscard]] bool writeAll(std::string_view bytes) const {
        // One call may take fewer bytes than asked: after 4096 of 10000, the next turn goes on
        // with the other 5904.
        while (!bytes.empty()) {
            const ssize_t count = ::write(number, bytes.data(), bytes.size());
            if (count >= 0)
                bytes.remove_prefix(static_cast<std::size_t>(count));
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

private:
    int number;
};

bool isRegularFile(const std::string& path) {
    // Passing an error code keeps this from throwing; a path that can't be examined counts as no
    // file.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<std::string> findIn(const std::string& folder, std::string_view name) {
    // With the search path "hd", the name "a.png" is tried as "hd/a.png" before "a.png".
    for (const std::string& subfolder : searchPaths)
        if (std::string path = concat(folder, subfolder, '/', name); isRegularFile(path))
            return path;
    if (std::string path = concat(folder, name); isRegularFile(path))
        return path;
    return std::nullopt;
}

std::string userDataFolder() {
    // A relative path here is ignored, as the XDG standard asks.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return data;
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return concat(home, "/.local/share");
    // Without HOME the user database gives the home folder, and without an entry there the current
    // folder serves.
    const passwd* user = getpwuid(getuid());
    return concat(user ? user->pw_dir : ".", "/.local/share");
}

bool writeToDisk(const std::string& path, std::string_view bytes) {
    Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    // The bytes must be on the disk before the draft is renamed, or a power cut could leave the
    // final name on an incomplete file. The close is checked too, as some file systems report a
    // failed write only there.
    return file.isOpen() && file.writeAll(bytes) && file.sync() && file.close();
}

} // namespace

const std::string& Files::getShippedAssetFolder() {
    static const std::string folder = [] {
        std::error_code ignored;
        const fs::path program = fs::read_symlink("/proc/self/exe", ignored);
        // A program at /opt/t/bin/game gives /opt/t/share/tumbletrove/.
        return (program.parent_path().parent_path() / "share/tumbletrove/").string();
    }();
    return folder;
}

void Files::setAssetFolders(std::vector<std::string> folders) {
    assetFolders = std::move(folders);
}

void Files::setSearchPaths(std::vector<std::string> subfolders) {
    searchPaths = std::move(subfolders);
}

std::optional<std::string> Files::findAsset(std::string_view name) {
    if (name.starts_with('/')) {
        std::string path(name);
        return isRegularFile(path) ? std::optional(path) : std::nullopt;
    }
    if (assetFolders.empty())
        return findIn(getShippedAssetFolder(), name);
    // An earlier folder is searched whole, subfolders included, before a later one is tried.
    for (const std::string& folder : assetFolders)
        if (auto path = findIn(folder, name))
            return path;
    return std::nullopt;
}

std::optional<std::string> Files::readAsset(std::string_view name) {
    const auto path = findAsset(name);
    return path ? read(*path) : std::nullopt;
}

std::string Files::getWritableFolder() {
    return writableFolder.empty() ? userDataFolder() + "/tumbletrove/" : writableFolder;
}

void Files::setWritableFolder(std::string folder) {
    writableFolder = std::move(folder);
}

bool Files::exists(const std::string& path) {
    // ENOTDIR means that a part of the path before the last is no folder, so nothing can be there.
    return ::access(path.c_str(), F_OK) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

std::optional<std::string> Files::read(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    return file.isOpen() ? file.readAll() : std::nullopt;
}

bool Files::write(const std::string& path, std::string_view bytes) {
    const fs::path folder = fs::path(path).parent_path();
    // A folder that can't be made shows up as a failure to open the draft.
    std::error_code ignored;
    fs::create_directories(folder, ignored);

    // The draft lies beside its target because a rename replaces a file in one step only within
    // one file system.
    const std::string draft = path + ".new";
    if (!writeToDisk(draft, bytes) || std::rename(draft.c_str(), path.c_str()) != 0) {
        logError("Cannot write ", path, ": ", std::strerror(errno));
        ::unlink(draft.c_str());
        return false;
    }

    // Hurries the new name onto the disk. Not every file system can, and the file is whole either way.
    std::ignore = Descriptor(folder.string(), O_RDONLY | O_DIRECTORY).sync();
    return true;
}

} // namespace trove
