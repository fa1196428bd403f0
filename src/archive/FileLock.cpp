/*
 * Keeps copies of the program apart with an operating-system lock on one byte at a fixed, far
 * offset of the file. The lock is retried every 20 ms until it is taken or waitLimitMs has passed.
 * tryLock and unlock come in three forms: LockFileEx on Windows, open-file-description fcntl
 * locks, and flock. Each attempt reports Taken, Busy, Unsupported or Failed, and hold() decides
 * from that. Two thread-local variables carry shared state: the innermost WaitScope's handler,
 * which tell() calls, and the identities of the files this thread holds, which let nested hold()
 * calls on the same file run at once.
 */
#include "archive/FileLock.h"

#include "archive/StorageError.h"

#include <QFile>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#endif

namespace FileLock {

namespace {

// 2^62: past the end of any archive, within every file system's range of lock offsets.
constexpr qint64 lockOffset = qint64(1) << 62;

// Points at the handler inside the innermost live WaitScope. Each scope saves the previous pointer
// and restores it when destroyed, so scopes must end in reverse order of creation.
thread_local const WaitHandler* currentHandler = nullptr;

using FileId = std::pair<quint64, quint64>;
// The files whose lock this thread holds now, so that it never waits for itself.
thread_local std::vector<FileId> heldHere;

enum class Attempt { Taken, Busy, Unsupported, Failed };

#ifdef Q_OS_WIN

HANDLE handleOf(QFile& file) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
}

FileId identity(QFile& file) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handleOf(file), &info))
        return {0, reinterpret_cast<quint64>(handleOf(file))};
    return {info.dwVolumeSerialNumber, (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

OVERLAPPED lockRange() {
    OVERLAPPED range{};
    // The 64-bit offset is split into 32-bit halves: 2^62 gives Offset 0 and OffsetHigh
    // 0x40000000.
    range.Offset = DWORD(lockOffset & 0xFFFFFFFF);
    range.OffsetHigh = DWORD(lockOffset >> 32);
    return range;
}

Attempt tryLock(QFile& file, Mode mode, QString& reason) {
    OVERLAPPED range = lockRange();
    const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (mode == Mode::Exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    if (LockFileEx(handleOf(file), flags, 0, 1, 0, &range))
        return Attempt::Taken;
    const DWORD error = GetLastError();
    // A lock that cannot be granted immediately means another holder has it, so hold() keeps
    // waiting.
    if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING)
        return Attempt::Busy;
    if (error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION)
        return Attempt::Unsupported;
    reason = QStringLiteral("errore di sistema %1").arg(error);
    return Attempt::Failed;
}

void unlock(QFile& file) {
    OVERLAPPED range = lockRange();
    UnlockFileEx(handleOf(file), 0, 1, 0, &range);
}

#else

FileId identity(QFile& file) {
    struct stat status {};
    if (::fstat(file.handle(), &status) != 0)
        return {0, quint64(file.handle())};
    return {quint64(status.st_dev), quint64(status.st_ino)};
}

Attempt fromErrno(int error, QString& reason) {
    // These codes mean a conflicting lock is held elsewhere; EWOULDBLOCK is listed too, which
    // matters where it differs from EAGAIN.
    if (error == EAGAIN || error == EACCES || error == EWOULDBLOCK)
        return Attempt::Busy;
    // These codes mean the file system offers no such lock; hold() then runs the work unlocked
    // instead of throwing.
    if (error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL)
        return Attempt::Unsupported;
    reason = QString::fromLocal8Bit(std::strerror(error));
    return Attempt::Failed;
}

#ifdef F_OFD_SETLK
// Open-file-description locks belong to the open file, not to the process: a second open of the same
// archive in this program waits like another copy would, and closing it releases nothing of ours.
struct flock lockRange(short type) {
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = lockOffset;
    range.l_len = 1;
    return range;
}

Attempt tryLock(QFile& file, Mode mode, QString& reason) {
    struct flock range = lockRange(mode == Mode::Exclusive ? F_WRLCK : F_RDLCK);
    if (::fcntl(file.handle(), F_OFD_SETLK, &range) == 0)
        return Attempt::Taken;
    return fromErrno(errno, reason);
}

void unlock(QFile& file) {
    struct flock range = lockRange(F_UNLCK);
    ::fcntl(file.handle(), F_OFD_SETLK, &range);
}
#else
// Without open-file-description locks, flock() is the lock that belongs to the open file (BSD,
// macOS); it covers the whole file and, like them, reaches network shares there.
Attempt tryLock(QFile& file, Mode mode, QString& reason) {
    if (::flock(file.handle(), (mode == Mode::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0)
        return Attempt::Taken;
    return fromErrno(errno, reason);
}

void unlock(QFile& file) {
    ::flock(file.handle(), LOCK_UN);
}
#endif

#endif

// Does nothing outside any WaitScope, or when the scope's function is empty.
void tell(Wait wait) {
    if (currentHandler && *currentHandler)
        (*currentHandler)(wait);
}

// Says Finished on every way out of a wait that said Started.
class WaitNotice {
public:
    // Runs on the break, on the throws inside the loop and on normal exit alike, so a handler that
    // heard Started always hears Finished.
    ~WaitNotice() {
        if (m_started)
            tell(Wait::Finished);
    }
    void waiting() {
        // The first call says Started and later calls say Waiting. A lock taken on the first
        // attempt reaches no waiting() call, so it produces no notices at all.
        tell(m_started ? Wait::Waiting : Wait::Started);
        m_started = true;
    }

private:
    bool m_started = false;
};

} // namespace

WaitScope::WaitScope(WaitHandler handler)
    : m_handler(std::move(handler))
    , m_outer(currentHandler) {
    currentHandler = &m_handler;
}

WaitScope::~WaitScope() {
    currentHandler = m_outer;
}

void hold(QFile& file, Mode mode, const std::function<void()>& work) {
    const FileId id = identity(file);
    // The outer call's lock, or its absence, already covers this thread, whatever mode is asked
    // now. Waiting here would block on ourselves.
    if (std::find(heldHere.begin(), heldHere.end(), id) != heldHere.end()) {
        work();
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    bool locked = false;
    {
        WaitNotice notice;
        for (;;) {
            QString reason;
            const Attempt attempt = tryLock(file, mode, reason);
            if (attempt == Attempt::Taken) {
                locked = true;
                break;
            }
            if (attempt == Attempt::Unsupported)
                break;
            if (attempt == Attempt::Failed)
                throw StorageError(
                    QStringLiteral("impossibile bloccare %1: %2").arg(file.fileName(), reason));
            // The deadline is checked only after a Busy attempt, so the last try falls just past
            // waitLimitMs.
            if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(waitLimitMs))
                throw StorageError(
                    QStringLiteral("%1 resta bloccato da un'altra copia del programma").arg(file.fileName()));
            notice.waiting();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    // Recorded even when the lock is unsupported, so nested calls on the same file skip the
    // attempts as well.
    heldHere.push_back(id);
    // The destructor runs when work returns or throws. It removes one entry for this file and then
    // unlocks, but only if a lock was actually taken.
    struct Release {
        QFile& file;
        bool locked;
        FileId id;
        ~Release() {
            heldHere.erase(std::find(heldHere.begin(), heldHere.end(), id));
            if (locked)
                unlock(file);
        }
    } release{file, locked, id};
    work();
}

} // namespace FileLock
