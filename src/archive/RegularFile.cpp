#include "archive/RegularFile.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace RegularFile {

namespace {

QString notPlain(bool folder) {
    return folder ? QStringLiteral("è una cartella, non un file") : QStringLiteral("non è un file ordinario");
}

} // namespace

#ifdef Q_OS_UNIX

QString open(QFile& file, QIODevice::OpenMode mode, Create create, bool* missing) {
    if (missing)
        *missing = false;
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (mode.testFlag(QIODevice::WriteOnly))
        flags |= mode.testFlag(QIODevice::ReadOnly) ? O_RDWR : O_WRONLY;
    else
        flags |= O_RDONLY;
    if (create == Create::New)
        flags |= O_CREAT | O_EXCL;
    const QByteArray path = QFile::encodeName(file.fileName());
    // Non-blocking, so that a pipe is found out by fstat() instead of hanging in open().
    int fd = -1;
    do
        fd = ::open(path.constData(), flags, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int error = errno;
        if (missing)
            *missing = error == ENOENT;
        if (error == EISDIR)
            return notPlain(true);
        return QString::fromLocal8Bit(std::strerror(error));
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const bool folder = S_ISDIR(status.st_mode);
        ::close(fd);
        return notPlain(folder);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    return {};
}

bool isAt(const QFile& file, const QString& path) {
    struct stat open {};
    struct stat named {};
    if (::fstat(file.handle(), &open) != 0)
        return true; // nothing to compare with: the write itself will tell
    if (::stat(QFile::encodeName(path).constData(), &named) != 0)
        return false;
    return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

#else

// Pipes on Windows live outside the folders, so a look at the name before opening is enough here.
QString open(QFile& file, QIODevice::OpenMode mode, Create create, bool* missing) {
    const QFileInfo info(file.fileName());
    if (missing)
        *missing = !info.exists() && !info.isSymLink();
    if (info.exists() && !info.isFile())
        return notPlain(info.isDir());
    if (!file.open(mode | (create == Create::New ? QIODevice::NewOnly : QIODevice::ExistingOnly)))
        return file.errorString();
    return {};
}

// Windows refuses to rename over or delete a file that is open without delete sharing, as ours are.
bool isAt(const QFile&, const QString&) {
    return true;
}

#endif

} // namespace RegularFile
