/*
 * Stands between the program's file calls and the system: a wrapped call first asks the living
 * FailingDisk whether its turn to fail has come, and otherwise goes on to the real function. The
 * disk enters itself in a pointer when built and clears it when destroyed; with none alive, calls
 * pass unchanged. All five wrapped functions share one counter, so a number picks a place in the
 * whole sequence of calls.
 */
#include "platform/FailingDisk.h"

#include <sys/types.h>

#include <algorithm>
#include <cerrno>

namespace {

constexpr size_t kLongestWrite = 64;

trove::FailingDisk* disk = nullptr;

bool fails() {
    if (!disk || !disk->failsNext())
        return false;
    errno = ENOSPC;
    return true;
}

} // namespace

namespace trove {

FailingDisk::FailingDisk(int failingCall, Failure failure) : failingCall(failingCall), failure(failure) {
    disk = this;
}

FailingDisk::~FailingDisk() {
    disk = nullptr;
}

bool FailingDisk::failsNext() {
    const int call = calls++;
    // With failingCall 2, calls 0 and 1 pass and call 2 fails; call 3 passes under Once and fails
    // under Forever.
    return call == failingCall || (failure == Failure::Forever && call > failingCall);
}

} // namespace trove

// The linker sends our calls here, and names the system's own functions __real_. The names are the linker's.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

int __real_open(const char* path, int flags, ...);
ssize_t __real_write(int file, const void* bytes, size_t count);
int __real_fsync(int file);
int __real_close(int file);
int __real_rename(const char* from, const char* to);

int __wrap_open(const char* path, int flags, mode_t mode) {
    return fails() ? -1 : __real_open(path, flags, mode);
}

ssize_t __wrap_write(int file, const void* bytes, size_t count) {
    // A write of 200 bytes takes 64 and says so, which makes the caller go on with the rest.
    return fails() ? -1 : __real_write(file, bytes, disk ? std::min(count, kLongestWrite) : count);
}

int __wrap_fsync(int file) {
    return fails() ? -1 : __real_fsync(file);
}

int __wrap_close(int file) {
    const int result = __real_close(file);
    // The descriptor is really closed first, so a reported failure leaks none.
    return fails() ? -1 : result;
}

int __wrap_rename(const char* from, const char* to) {
    return fails() ? -1 : __real_rename(from, to);
}
}
// NOLINTEND(bugprone-reserved-identifier)
