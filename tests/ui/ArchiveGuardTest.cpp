/*
 * Tests ArchiveGuard::run and runSilently: a failing archive step stops the work and shows the
 * access message of the caller's kind, success and silent failure show nothing, a wait on another
 * copy's lock is announced and then completes, and the cause of each failure goes into one warning
 * line. UiFakes records the message boxes, NoticeWatch the waiting notice and LogCapture the
 * guard's log lines.
 */
#include "ui/ArchiveGuard.h"
#include "archive/ArchiveFile.h"
#include "archive/Layouts.h"
#include "archive/StorageError.h"
#include "support/LockHolder.h"
#include "support/RecordWindowFixture.h"
#include "support/TempProgramFolder.h"
#include "support/UiFakes.h"

#include "archive/Record.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#endif

TEST(ArchiveGuard, AFailureStopsTheCommandAndShowsTheAccessMessageOfTheCallersKind) {
    TempProgramFolder folder;
    // A folder in place of the client archive makes every open of it fail.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Clienti.pro"))); // cannot be opened
    // Each kind gets fresh fakes, so the single recorded message belongs to that kind.
    for (MessageKind kind : {MessageKind::Plain, MessageKind::Error}) {
        UiFakes fakes;
        bool reachedTheEnd = false;
        const bool done = ArchiveGuard::run(nullptr, kind, [&] {
            ArchiveFile file(Layouts::clienti());
            // Staying false shows the failure at the open cut the work short instead of being
            // reported after it.
            reachedTheEnd = true;
        });
        EXPECT_FALSE(done);
        EXPECT_FALSE(reachedTheEnd);
        ASSERT_EQ(fakes.messages.size(), 1u);
        EXPECT_EQ(fakes.messages[0].kind, kind);
        EXPECT_EQ(fakes.messages[0].text, archiveAccessMessage());
    }
}

TEST(ArchiveGuard, SuccessAndSilentFailureShowNothing) {
    TempProgramFolder folder;
    UiFakes fakes;
    EXPECT_TRUE(ArchiveGuard::run(nullptr, MessageKind::Error, [] { ArchiveFile file(Layouts::clienti()); }));
    // runSilently reports the failure only through its result; no message box may be recorded.
    EXPECT_FALSE(ArchiveGuard::runSilently([] { throw std::runtime_error("controllo mancante"); }));
    EXPECT_TRUE(fakes.messages.empty());
}

#ifdef Q_OS_UNIX
namespace {

// Records the notices shown while a command waits.
class NoticeWatch : public QObject {
public:
    QStringList shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Matches the notice by object name and returns false so every event still reaches its
        // target.
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1StringView("frmAttesa"))
            shown << static_cast<QLabel*>(watched)->text();
        return false;
    }
};

} // namespace

// Another copy of the program holds the archive while it writes: the window says so and keeps
// painting instead of freezing, and the record is saved once the other copy is done.
TEST(ArchiveGuard, AWaitForAnotherCopysWriteIsShownAndThenTheWorkGoesOn) {
    TempProgramFolder folder;
    // The lock is held for 400 ms, long enough that the append below has to wait for it.
    LockHolder other(Layouts::clienti(), std::chrono::milliseconds(400));
    ASSERT_TRUE(other.holding());

    UiFakes fakes;
    QMainWindow window;
    window.show();
    NoticeWatch watch;
    // Filtering the whole application catches the notice's Show wherever the label is created.
    qApp->installEventFilter(&watch);
    qint64 position = 0;
    const bool done = ArchiveGuard::run(&window, MessageKind::Plain, [&] {
        ArchiveFile file(Layouts::clienti());
        position = file.append(Record(Layouts::clienti()));
    });
    qApp->removeEventFilter(&watch);
    other.wait();

    EXPECT_TRUE(done);
    // Position 1: the record is the first in an archive that was empty.
    EXPECT_EQ(position, 1);
    EXPECT_TRUE(fakes.messages.empty());
    EXPECT_EQ(watch.shown,
              QStringList({"Attendere: un'altra copia del programma sta scrivendo nell'archivio."}));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("frmAttesa")), nullptr) << "the notice is gone";
    // No override cursor may be left behind once the wait is over.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
#endif

namespace {
struct LoggedLine {
    QtMsgType type;
    QString category;
    QString text;
};
// Points at the live LogCapture's lines and is null otherwise, so keepLine drops lines outside a
// capture.
std::vector<LoggedLine>* loggedLines = nullptr;

void keepLine(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Only the guard's own lines: the toolkit may say things of its own meanwhile.
    if (loggedLines && qstrcmp(context.category, "torvale.archive") == 0)
        loggedLines->push_back({type, QString::fromLatin1(context.category), text});
}

// Collects what is logged while it lives.
class LogCapture {
public:
    LogCapture() {
        loggedLines = &lines;
        // Keeps the previous handler to put back when the capture ends.
        m_previous = qInstallMessageHandler(keepLine);
    }
    ~LogCapture() {
        qInstallMessageHandler(m_previous);
        loggedLines = nullptr;
    }
    std::vector<LoggedLine> lines;

private:
    QtMessageHandler m_previous;
};
} // namespace

TEST(ArchiveGuard, TheCauseBehindTheMessageIsLoggedAndTellsAFileFromAProgramFault) {
    struct Case {
        std::function<void()> work;
        QString cause;
        QString kind;
    };
    // One cause is a StorageError, the other a std::logic_error; the log line must carry the
    // cause's text and say which of the two kinds it was.
    const Case cases[] = {
        {[] { throw StorageError("Clienti.pro: lettura interrotta al record 7"); },
         QStringLiteral("Clienti.pro: lettura interrotta al record 7"), QStringLiteral("file del programma")},
        {[] { throw std::logic_error("controllo lblPosizione mancante"); },
         QStringLiteral("controllo lblPosizione mancante"), QStringLiteral("errore del programma")},
    };
    for (const Case& c : cases) {
        UiFakes fakes;
        LogCapture log;
        EXPECT_FALSE(ArchiveGuard::run(nullptr, MessageKind::Plain, c.work));
        // The user sees the same message for both causes; only the log tells them apart.
        EXPECT_EQ(fakes.onlyMessage(), ArchiveGuard::accessMessage());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].type, QtWarningMsg);
        EXPECT_EQ(log.lines[0].category, QStringLiteral("torvale.archive"));
        EXPECT_TRUE(log.lines[0].text.contains(c.cause)) << log.lines[0].text.toStdString();
        EXPECT_TRUE(log.lines[0].text.contains(c.kind)) << log.lines[0].text.toStdString();
    }
    // A run that succeeds must log nothing.
    LogCapture quiet;
    EXPECT_TRUE(ArchiveGuard::run(nullptr, MessageKind::Plain, [] {}));
    EXPECT_TRUE(quiet.lines.empty());
}
