#pragma once

#include "support/TempProgramFolder.h"
#include "support/UiFakes.h"

#include <QString>
#include <gtest/gtest.h>
#include <sys/resource.h>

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

// While alive, no file of this process may grow beyond `bytes`: writes fail even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();

private:
    rlimit m_old{};
};
