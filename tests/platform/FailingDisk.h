#pragma once

namespace trove {

/// While one lives, the given system call on files, counted from 0, goes wrong. Writes are cut short throughout.
class FailingDisk {
public:
    enum class Failure {
        Once,    ///< That call fails.
        Forever, ///< That call and all later ones fail, so nothing can be tidied up: as good as a kill.
    };

    FailingDisk(int failingCall, Failure failure);
    ~FailingDisk();
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    [[nodiscard]] bool hasFailed() const { return calls > failingCall; }

    /// Counts a call and tells whether it is to fail.
    [[nodiscard]] bool failsNext();

private:
    int failingCall;
    Failure failure;
    int calls = 0;
};

} // namespace trove
