/*
 * Hands a command to the desktop's default handler, or, once a test has set a hook, to that hook
 * instead. Before reaching the desktop, the command loses its trimming spaces and any enclosing
 * quotes, and is then read as a URL when it starts with a scheme, or as a local file path
 * otherwise.
 */
#include "platform/OpenURL.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QUrl>

namespace {
// A function-local static, so the hook exists on first use whatever the order in which statics
// start up.
TMisc::Hook& hook() {
    static TMisc::Hook value;
    return value;
}

// "C:\...\Guida.pdf" and "mailto:x@y" arrive quoted, as a shell would want them; a URL wants them bare.
QUrl urlOf(QString command) {
    command = command.trimmed();
    if (command.size() >= 2 && command.startsWith(QLatin1Char('"')) && command.endsWith(QLatin1Char('"')))
        command = command.mid(1, command.size() - 2);
    // The scheme needs a letter and at least one more character before the colon, and no backslash
    // after it. Example: "C:\Guida.pdf" has one letter, so it becomes a local file; "mailto:x@y"
    // matches.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:(?!\\\\)"));
    if (scheme.match(command).hasMatch())
        return QUrl(command, QUrl::TolerantMode);
    return QUrl::fromLocalFile(command);
}
} // namespace

void TMisc::Open(const QString& sCommand) {
    if (hook()) {
        hook()(sCommand);
        return;
    }
    QDesktopServices::openUrl(urlOf(sCommand));
}

void TMisc::setHook(Hook h) {
    hook() = std::move(h);
}
