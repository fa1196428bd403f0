/*
 * Builds the shell fixture: the exit hook is installed, then every window is created; the password
 * file helpers and activate serve the tests.
 */
#include "AppTestSupport.h"

#include "app/Startup.h"
#include "app/Termination.h"
#include "archive/IniFile.h"
#include "archive/Password.h"

#include <QTest>
#include <QWidget>

ShellTest::ShellTest() {
    // Counts each program exit in `exits`, so tests can check how many times the program ended.
    Termination::setHook([this] { ++exits; });
    Startup::createWindows();
}

ShellTest::~ShellTest() {
    // Cleared so that an exit after this fixture is gone does not reach its counter.
    Termination::setHook({});
}

void ShellTest::storePassword(const QString& plain) {
    storeRawValue(Password::scramble(plain).toLatin1());
}

void ShellTest::storeRawValue(const QByteArray& value) {
    // Writes the bytes as given with CRLF lines, letting tests store values that storePassword
    // would never produce.
    folder.writeFile(QStringLiteral("unins000.dll"), QByteArray("[Accesso]\r\nValore=" + value + "\r\n"));
}

QString ShellTest::storedValue() const {
    return IniFile::read(folder.file(QStringLiteral("unins000.dll")), QStringLiteral("Accesso"),
                         QStringLiteral("Valore"));
}

void activate(QWidget* window) {
    window->activateWindow();
    // An ASSERT inside a void helper returns only from activate; the calling test keeps running
    // after a failure.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << window->objectName().toStdString();
}
