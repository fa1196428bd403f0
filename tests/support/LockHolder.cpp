/*
 * Forks a child that opens the archive and holds its lock. A pipe tells the parent once the lock
 * is taken, and the parent keeps the child's pid so it can kill and reap the child.
 */
#include "support/LockHolder.h"

#include "archive/ArchiveFile.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

LockHolder::LockHolder(const Layout& layout, std::chrono::milliseconds hold) {
    int held[2];
    if (::pipe(held) != 0)
        return;
    const pid_t child = ::fork();
    if (child == 0) {
        ArchiveFile file(layout);
        file.whileLocked([&] {
            (void)!::write(held[1], "x", 1);
            if (hold.count() > 0) {
                ::usleep(static_cast<useconds_t>(std::chrono::microseconds(hold).count()));
                return;
            }
            // With a zero hold, the child sleeps until a signal ends it.
            for (;;)
                ::pause();
        });
        _exit(0);
    }
    ::close(held[1]);
    char got = 0;
    if (child > 0 && ::read(held[0], &got, 1) == 1)
        m_child = child;
    else if (child > 0)
        ::waitpid(child, nullptr, 0); // it failed before taking the lock
    ::close(held[0]);
}

LockHolder::~LockHolder() {
    kill();
    wait();
}

void LockHolder::kill() {
    if (m_child > 0)
        ::kill(m_child, SIGKILL);
}

int LockHolder::wait() {
    int status = 0;
    if (m_child > 0 && ::waitpid(m_child, &status, 0) == m_child)
        m_child = -1;
    return status;
}
