#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trove {

/// Where the program's files are, and how they are read and written. Folder paths end in a slash.
class Files {
public:
    /// The assets shipped with the program: ../share/tumbletrove, seen from the program's own folder.
    [[nodiscard]] static const std::string& getShippedAssetFolder();

    /// The folders that assets are looked for in, first to last. By default there is only the shipped one.
    static void setAssetFolders(std::vector<std::string> folders);

    /// Subfolders of an asset folder that are tried before the folder itself.
    static void setSearchPaths(std::vector<std::string> subfolders);

    /// The full path of an asset. A name that is a full path already is taken as it is.
    [[nodiscard]] static std::optional<std::string> findAsset(std::string_view name);
    [[nodiscard]] static std::optional<std::string> readAsset(std::string_view name);

    /// Where saves go: "tumbletrove" in the user's data folder. It is made by the first write.
    [[nodiscard]] static std::string getWritableFolder();

    /// An empty path brings back the user's folder.
    static void setWritableFolder(std::string folder);

    /// False only when the file is known not to be there; one that merely can't be reached exists.
    [[nodiscard]] static bool exists(const std::string& path);
    [[nodiscard]] static std::optional<std::string> read(const std::string& path);

    /// Replaces a file in one step: whenever the program or the disk gives out, the file is whole, old or new.
    /// A failure is logged.
    [[nodiscard]] static bool write(const std::string& path, std::string_view bytes);
};

} // namespace trove
