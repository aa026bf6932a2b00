#pragma once

#include "model/store/StorageBase.h"

namespace trove {

/// The points store, "UserData2.dat": the best points of each level. Lives from its first use to the end of the
/// program.
class StoragePoints final : public StorageBase {
public:
    [[nodiscard]] static StoragePoints* getInstance();

private:
    StoragePoints() : StorageBase("UserData2.dat") {}
};

} // namespace trove
