#pragma once

#include <QString>

// A folder nobody may write in, or a file that may not be replaced, for the tests of failed writes.
// Permissions do not stop root, so the path is made immutable as well where the system allows it.
// Everything is undone when the object goes.
class LockedPath {
public:
    explicit LockedPath(const QString& path);
    ~LockedPath();

    LockedPath(const LockedPath&) = delete;
    LockedPath& operator=(const LockedPath&) = delete;

    // Whether the lock holds here: no file can be created in a locked folder, and a locked file
    // cannot be replaced (its permissions alone never stop a rename over it: only immutability does).
    // A test skips when it does not.
    bool holds() const;

private:
    QString m_path;
    bool m_immutable = false;
};
