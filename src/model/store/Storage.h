#pragma once

#include "model/store/StorageBase.h"

namespace trove {

/// The progress store, "UserData.dat": the worlds, the stars of each level, the powerups, the player's counters and
/// the notices. Lives from its first use to the end of the program.
class Storage final : public StorageBase {
public:
    [[nodiscard]] static Storage* getInstance();

private:
    Storage() : StorageBase("UserData.dat") {}
};

} // namespace trove
