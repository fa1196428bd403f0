#pragma once

#include <QString>

#include <stdexcept>
#include <string>

// A failure of the program's own files (archives, settings, password file). Commands catch it in
// their guard and show the message their window names; the command line prints the text, which is
// therefore Italian, with the system's reason after it where there is one.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    explicit StorageError(const QString& message)
        : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromStdString(what()); }
};
