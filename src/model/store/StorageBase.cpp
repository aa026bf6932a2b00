/*
 * Answers lookups and takes changes in memory, in `values`, and touches the disk only in `load`
 * and `save`. Both setters go through `set`, which raises the `changed` flag that `save` tests.
 * `load` has to come before `save`, as it creates the `file` that `save` writes through.
 */
#include "model/store/StorageBase.h"

#include "model/store/Storage.h"
#include "model/store/StorageConfig.h"
#include "model/store/StoragePoints.h"
#include "platform/Files.h"

namespace trove {

StorageBase::StorageBase(std::string fileName) : fileName(std::move(fileName)) {}

StorageBase::~StorageBase() = default;

void StorageBase::load() {
    if (loaded)
        return;
    path = Files::getWritableFolder() + fileName;
    file.emplace(path);
    // The entries read replace the whole map, so values set before a successful read are dropped.
    if (auto read = file->load()) {
        values = std::move(*read);
        loaded = true;
    }
}

bool StorageBase::save() {
    if (!changed)
        return true;
    if (!file || !file->save(values))
        return false;
    changed = false;
    return true;
}

int StorageBase::getIntegerForKey(const std::string& key, int fallback) const {
    return lookUp(values, key).asInt(fallback);
}

bool StorageBase::getBoolForKey(const std::string& key, bool fallback) const {
    return lookUp(values, key).asBool(fallback);
}

void StorageBase::setIntegerForKey(const std::string& key, int value) {
    const auto found = values.find(key);
    // An absent key is stored even when the value equals the default its readers pass. An entry
    // that is neither integer nor boolean is replaced.
    if (found == values.end() || !(found->second.is<int>() || found->second.is<bool>()) ||
        found->second.asInt() != value)
        set(key, value);
}

void StorageBase::setBoolForKey(const std::string& key, bool value) {
    const auto found = values.find(key);
    if (found == values.end() || !(found->second.is<int>() || found->second.is<bool>()) ||
        found->second.asBool() != value)
        set(key, value);
}

void StorageBase::set(const std::string& key, Value value) {
    values.insert_or_assign(key, std::move(value));
    changed = true;
}

// Writes nothing, so changes not yet saved are lost.
void StorageBase::reset() {
    path.clear();
    values.clear();
    file.reset();
    changed = false;
    loaded = false;
}

void resetStores() {
    Storage::getInstance()->reset();
    StorageConfig::getInstance()->reset();
    StoragePoints::getInstance()->reset();
}

} // namespace trove
