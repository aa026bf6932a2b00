#pragma once

#include "platform/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace trove {

/// Reads an XML property list whose root is a dictionary. Integers beyond 32 bits are clamped; dates and data read as
/// texts.
[[nodiscard]] std::optional<ValueMap> parsePropertyList(std::string_view xml);

[[nodiscard]] std::string formatPropertyList(const ValueMap& values);

/// A property list on disk that holds something the player would miss. It is never left half written, and content
/// that can't be read is never overwritten.
class PropertyListFile {
public:
    explicit PropertyListFile(std::string path) : path(std::move(path)) {}

    /// Nothing when there is no file. A file that can't be read is logged, kept under another name and read as empty.
    [[nodiscard]] std::optional<ValueMap> load();

    /// A failure is logged, and leaves the file as it was.
    [[nodiscard]] bool save(const ValueMap& values);

private:
    /// Moves an unreadable file out of the way, if there is one. False while it is still there.
    bool setAsideUnreadable();

    std::string path;
    bool unreadable = false;
};

} // namespace trove
