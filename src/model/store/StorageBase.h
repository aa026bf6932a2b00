#pragma once

#include "platform/PropertyList.h"
#include "platform/Value.h"

#include <optional>
#include <string>

namespace trove {

/// A key/value store over one property-list file in the writable folder. It reads its file once, answers every
/// lookup with the caller's default when the key is absent, and writes the whole file again only when a value
/// really changed. No setter saves: the callers decide when the file is written.
///
/// This program stores only integers and booleans, each key always with the same type.
class StorageBase {
public:
    explicit StorageBase(std::string fileName);
    virtual ~StorageBase();
    StorageBase(const StorageBase&) = delete;
    StorageBase& operator=(const StorageBase&) = delete;

    /// Reads the file, once: a store that has found its file ignores later calls. A missing file leaves the entries
    /// as they are, and the store will create the file at its first save. A file that can't be read is kept aside
    /// and the store starts from its defaults.
    void load();

    /// Writes every entry when one has changed since the last write. A failed write keeps the old file whole and the
    /// store changed, so that the next save tries again. Nothing is written before `load` has looked for the file,
    /// which would overwrite progress that was never read.
    [[nodiscard]] bool save();

    [[nodiscard]] int getIntegerForKey(const std::string& key, int fallback) const;
    [[nodiscard]] bool getBoolForKey(const std::string& key, bool fallback) const;
    void setIntegerForKey(const std::string& key, int value);
    void setBoolForKey(const std::string& key, bool value);

    [[nodiscard]] bool isChanged() const { return changed; }
    [[nodiscard]] bool isLoaded() const { return loaded; }
    [[nodiscard]] const std::string& getPath() const { return path; }
    [[nodiscard]] const std::string& getFileName() const { return fileName; }

    /// Back to the state at start: no entries, not loaded, not changed, no path.
    void reset();

private:
    void set(const std::string& key, Value value);

    std::string path;
    std::string fileName;
    ValueMap values;
    std::optional<PropertyListFile> file;
    bool changed = false;
    bool loaded = false;
};

/// Brings the three stores back to their state at start. Tests call it before they use a store.
void resetStores();

} // namespace trove
