#pragma once

#include <QString>
#include <functional>

class QFile;

// The lock that keeps copies of the program from writing a record while another one counts and
// writes, taken from the operating system on the open file itself (byte-range locks: fcntl on
// POSIX, LockFileEx on Windows; both reach network shares). No extra file is created, and a program
// that crashes loses its lock with its process.
//
// The locked byte lies far beyond any archive's end, so that no reader or writer of the records ever
// meets it, also where a share makes byte-range locks mandatory.
namespace FileLock {

enum class Mode {
    Shared,    // readers that need no record half-written meanwhile (copies, backups)
    Exclusive, // a writer: count and write
};

// Runs `work` while holding the lock of `file` (open; read-write for Exclusive). Each open file has
// its own lock, also inside one process, and a thread that already holds the lock of the same file
// runs `work` at once instead of waiting for itself. Waits while another holder has it, telling the
// thread's wait handler; throws StorageError when the lock stays taken for `waitLimitMs` or cannot
// be asked for. Where a file system has no locks at all, `work` runs unlocked, as it always did.
void hold(QFile& file, Mode mode, const std::function<void()>& work);

inline constexpr int waitLimitMs = 30000;

enum class Wait { Started, Waiting, Finished };
using WaitHandler = std::function<void(Wait)>;

// Installs `handler` for this thread while the scope lives: hold() calls it with Started when it
// begins to wait, with Waiting about every 20 ms while it waits, and with Finished when the wait
// ends either way. Windows show a notice and keep painting instead of freezing.
class WaitScope {
public:
    explicit WaitScope(WaitHandler handler);
    ~WaitScope();
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;

private:
    WaitHandler m_handler;
    const WaitHandler* m_outer;
};

} // namespace FileLock
