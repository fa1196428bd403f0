#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs the built torvale-cli as a script would and collects what it printed.
struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;
};

inline CliResult runCli(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(TORVALE_PROGRAM_DIR "/torvale-cli"), args);
    process.waitForFinished(30000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}
