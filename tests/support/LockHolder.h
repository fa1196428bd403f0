#pragma once

#include "archive/Layout.h"

#include <chrono>
#include <sys/types.h>

// Another copy of the program, played by a child process, that holds the append lock of an archive in
// the current program folder. The constructor returns once the lock is held; the child lets it go after
// `hold`, or never when `hold` is zero (until it is killed, as a crash would end it).
class LockHolder {
public:
    LockHolder(const Layout& layout, std::chrono::milliseconds hold);
    ~LockHolder(); // kills the child if it still runs, and reaps it

    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool holding() const { return m_child > 0; }

    // Ends the child as a crash would, without letting the lock go itself.
    void kill();
    // Waits for the child to end; its exit status.
    int wait();

private:
    pid_t m_child = -1;
};
