/*
 * Gives the folder every data file path is built on: the executable's folder, or a folder a test
 * has set, always ending in '/'.
 */
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& overridePath() {
    static QString value;
    return value;
}

// Appends '/' only when it is missing, so "a/" and "a" both give "a/".
QString withSeparator(QString folder) {
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
} // namespace

namespace ProgramFolder {

QString path() {
    if (!overridePath().isEmpty())
        return overridePath();
    return withSeparator(QCoreApplication::applicationDirPath());
}

QString file(const QString& name) {
    return path() + name;
}

QString file(const QString& name, const QString& folder) {
    return folder.isEmpty() ? file(name) : QString(QDir(folder).path() + QLatin1Char('/') + name);
}

void setPath(const QString& folder) {
    // Example: "/tmp/x/" is cleaned to "/tmp/x" and stored as "/tmp/x/", so file("Clienti.pro")
    // gives "/tmp/x/Clienti.pro".
    overridePath() = folder.isEmpty() ? QString() : withSeparator(QDir::cleanPath(folder));
}

} // namespace ProgramFolder
