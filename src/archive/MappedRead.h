#pragma once

#include <cstddef>
#include <functional>

// Reading a mapped part of a file without dying when its pages go away. When another program
// truncates or replaces the file, or the disk behind it fails (a USB stick pulled, a network share
// dropped), touching a mapped page raises SIGBUS, which would end the whole program. Inside
// `guarded`, such a fault in the guarded range is caught instead: the rest of the range from the
// failing page on is replaced by zero pages, the interrupted code carries on over zeros, and
// `guarded` reports the failure, so the caller throws away whatever was read and fails its command.
//
// No jump out of the interrupted code (siglongjmp would skip the destructors of whatever it was
// building); nothing is allocated or locked in the signal handler. Faults outside a guarded range,
// or on another thread, go to whoever handled SIGBUS before (by default: the program ends, as it
// should for a fault that is not a file's).
namespace MappedRead {

// Runs `read`, which may touch the bytes [begin, begin + size) of a mapping of a file; false when a
// page of that range could not be read. Guards nest; each thread has its own.
bool guarded(const void* begin, std::size_t size, const std::function<void()>& read);

// While inside `guarded`: whether a page of the current range has failed so far. Code that acts on
// each record as it goes (printing it, showing it) asks before acting.
bool failed();

} // namespace MappedRead
