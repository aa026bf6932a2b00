#include "model/store/Storage.h"

#include "model/store/StoragePoints.h"

namespace trove {

// Made on first use and never deleted, so that nothing saved late in the program's end meets a dead store.
Storage* Storage::getInstance() {
    static auto* const store = new Storage;
    return store;
}

StoragePoints* StoragePoints::getInstance() {
    static auto* const store = new StoragePoints;
    return store;
}

} // namespace trove
