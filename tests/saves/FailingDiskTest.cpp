/*
 * Makes one disk call after another fail during a save and checks that the file then holds either
 * all the old entries or all the new ones. Each pass saves kOld on a sound disk, saves kNew on the
 * failing one, and rereads the file through freshly reset stores.
 */
#include "platform/FailingDisk.h"

#include "model/store/Storage.h"
#include "platform/Files.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

namespace trove {
namespace {

using Failure = FailingDisk::Failure;
using Entries = std::map<std::string, int>;

// The sets share an unchanged entry, differ in two values, and one key is only in kNew, so a
// mixture of both equals neither.
const Entries kOld{{"lLS_1_1", 3}, {"plCW_1", 2}, {"wWML_1_1", 7}};
const Entries kNew{{"lLS_1_1", 3}, {"plCW_1", 3}, {"wWML_1_1", 8}, {"lLS_1_7", 1}};

void put(const Entries& entries) {
    for (const auto& [key, value] : entries)
        Storage::getInstance()->setIntegerForKey(key, value);
}

/// What a new run of the game finds in the file.
Entries reread() {
    resetStores();
    Storage& store = *Storage::getInstance();
    store.load();
    Entries found;
    // The value -1 stands for a missing key, so no entry may use it.
    for (const Entries* entries : {&kOld, &kNew})
        for (const auto& [key, value] : *entries)
            if (const int stored = store.getIntegerForKey(key, -1); stored != -1)
                found[key] = stored;
    return found;
}

TEST(SavingOnAFailingDisk, LeavesTheOldFileOrTheNewWhicheverCallFails) {
    Sandbox sandbox;
    for (const Failure failure : {Failure::Once, Failure::Forever}) {
        int call = 0;
        // The failing call moves on by one each pass, until a save gets through without reaching
        // it.
        for (bool failed = true; failed; ++call) {
            std::remove((Files::getWritableFolder() + "UserData.dat").c_str());
            resetStores();
            Storage& store = *Storage::getInstance();
            store.load();
            put(kOld);
            ASSERT_TRUE(store.save());
            put(kNew);
            sandbox.errors.clear();

            bool saved = false;
            {
                const FailingDisk disk(call, failure);
                saved = store.save();
                failed = disk.hasFailed();
            }
            EXPECT_EQ(store.isChanged(), !saved) << "call " << call;
            EXPECT_EQ(sandbox.errors.empty(), saved) << "call " << call;
            if (!saved) {
                EXPECT_EQ(reread(), kOld) << "call " << call;
                // The run goes on: the next save, on a sound disk, writes what changed.
                Storage::getInstance()->load();
                // reread reset the stores, so the unsaved changes have to be put in again.
                put(kNew);
                ASSERT_TRUE(Storage::getInstance()->save());
            }
            EXPECT_EQ(reread(), kNew) << "call " << call;
        }
        // The last pass has no failure, so 6 passes mean 5 different failing calls.
        EXPECT_GT(call, 5);
    }
}

TEST(SavingOnAFailingDisk, TriesAgainAtTheNextSaveThoughNothingElseChanged) {
    const Sandbox sandbox;
    resetStores();
    Storage& store = *Storage::getInstance();
    store.load();
    put(kNew);
    {
        const FailingDisk disk(0, Failure::Forever);
        EXPECT_FALSE(store.save());
    }
    // The failed save must leave the change mark set, or the next one would have nothing to write.
    EXPECT_TRUE(store.isChanged());
    EXPECT_TRUE(store.save());
    EXPECT_EQ(reread(), kNew);
}

} // namespace
} // namespace trove
