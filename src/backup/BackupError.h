#pragma once

#include <QString>
#include <stdexcept>

// A backup, check or restore that could not be done. The text is the complete Italian message for the
// user, the system's reason included; nothing else needs adding before it is shown.
class BackupError : public std::runtime_error {
public:
    explicit BackupError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message) {}

    const QString& message() const { return m_message; }

private:
    QString m_message;
};
