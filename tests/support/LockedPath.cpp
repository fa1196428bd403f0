/*
 * Takes write permission off a path and tries chattr +i, remembering whether it worked. The
 * destructor undoes both, clearing immutability first, because an immutable path's permissions
 * cannot be changed.
 */
#include "support/LockedPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

LockedPath::LockedPath(const QString& path)
    : m_path(path) {
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner);
    m_immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), m_path}) == 0;
}

LockedPath::~LockedPath() {
    if (m_immutable)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool LockedPath::holds() const {
    if (!QFileInfo(m_path).isDir())
        return m_immutable;
    QFile probe(QDir(m_path).filePath(QStringLiteral("probe")));
    // In a folder, a probe file that cannot be created means the lock holds; a plain file counts
    // as locked only when it was made immutable.
    if (!probe.open(QIODevice::WriteOnly))
        return true;
    probe.close();
    probe.remove();
    return false;
}
