#pragma once

#include "support/FileSizeLimit.h"
#include "support/TempProgramFolder.h"
#include "support/UiFakes.h"

#include <QString>
#include <gtest/gtest.h>

class QWidget;

// Every shell window created as at start-up, in a fresh program folder, with the user's answers
// and the program's exit recorded.
class ShellTest : public ::testing::Test {
protected:
    ShellTest();
    ~ShellTest() override;

    // Writes the password file with `plain` scrambled as the program stores it.
    void storePassword(const QString& plain);
    void storeRawValue(const QByteArray& value);
    QString storedValue() const;

    TempProgramFolder folder;
    UiFakes fakes;
    int exits = 0;
};

// Gives `window` the keyboard focus as the window manager would.
void activate(QWidget* window);
