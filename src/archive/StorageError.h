#pragma once

#include <stdexcept>
#include <string>

// A failure of the program's own files (archives, settings, password file). Commands catch it in
// their guard and show the message their window names; the text here is technical detail only.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
