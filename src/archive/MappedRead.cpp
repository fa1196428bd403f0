#include "archive/MappedRead.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX

#include <csignal>
#include <cstdint>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>

namespace {

struct Guard {
    std::uintptr_t begin;
    std::uintptr_t end;
    volatile std::sig_atomic_t failed;
    Guard* outer;
};

// Only the thread that faulted looks at its own guards; initial-exec TLS needs no allocation, so the
// handler may read it.
thread_local Guard* innermost = nullptr;

struct sigaction previous {};
std::uintptr_t pageSize = 4096;

void onBusError(int signal, siginfo_t* info, void* context) {
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (Guard* guard = innermost; guard; guard = guard->outer) {
        if (address < guard->begin || address >= guard->end)
            continue;
        // Zero pages from the failing page to the end of the range: the faulting instruction reads a
        // zero when the handler returns, and the rest of the range costs no further faults.
        const std::uintptr_t from = address & ~(pageSize - 1);
        const std::uintptr_t to = (guard->end + pageSize - 1) & ~(pageSize - 1);
        void* zeros = ::mmap(reinterpret_cast<void*>(from), to - from, PROT_READ,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
        if (zeros != MAP_FAILED) {
            guard->failed = 1;
            return;
        }
        break;
    }
    // Not a fault of a guarded file read: whoever handled SIGBUS before decides.
    if (previous.sa_flags & SA_SIGINFO) {
        previous.sa_sigaction(signal, info, context);
    } else if (previous.sa_handler == SIG_DFL || previous.sa_handler == SIG_IGN) {
        // Returning repeats the fault, which now ends the program as it would have without us.
        ::signal(SIGBUS, SIG_DFL);
    } else {
        previous.sa_handler(signal);
    }
}

void installHandler() {
    static std::once_flag once;
    std::call_once(once, [] {
        pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
        struct sigaction action {};
        action.sa_sigaction = &onBusError;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGBUS, &action, &previous);
    });
}

class Scope {
public:
    Scope(const void* begin, std::size_t size)
        : m_guard{reinterpret_cast<std::uintptr_t>(begin), reinterpret_cast<std::uintptr_t>(begin) + size, 0,
                  innermost} {
        innermost = &m_guard;
    }
    ~Scope() { innermost = m_guard.outer; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    bool failed() const { return m_guard.failed != 0; }

private:
    Guard m_guard;
};

} // namespace

namespace MappedRead {

bool guarded(const void* begin, std::size_t size, const std::function<void()>& read) {
    installHandler();
    const Scope scope(begin, size);
    read();
    return !scope.failed();
}

bool failed() {
    return innermost && innermost->failed != 0;
}

} // namespace MappedRead

#else

// Without SIGBUS there is nothing to catch: the archive code reads instead of mapping here.
namespace MappedRead {

bool guarded(const void*, std::size_t, const std::function<void()>& read) {
    read();
    return true;
}

bool failed() {
    return false;
}

} // namespace MappedRead

#endif
