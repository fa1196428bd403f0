#include "archive/ArchiveFile.h"
#include "archive/FileLock.h"
#include "archive/IniFile.h"
#include "archive/Layouts.h"
#include "archive/MappedRead.h"
#include "archive/Record.h"
#include "archive/StorageError.h"
#include "archive/SummaryScan.h"
#include "archive/WorkOrderLists.h"
#include "support/FileSizeLimit.h"
#include "support/LockHolder.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

// AddressSanitizer installs its own SIGBUS handler, which changes how an unguarded bus error ends.
#if defined(__SANITIZE_ADDRESS__)
#define TORVALE_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TORVALE_UNDER_ASAN 1
#endif
#endif
#ifndef TORVALE_UNDER_ASAN
#define TORVALE_UNDER_ASAN 0
#endif

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

Record clientNamed(const QString& surname) {
    Record r(Layouts::clienti());
    r.setText(ClientField::Cognome, surname);
    return r;
}

} // namespace

TEST(ArchiveFile, MissingArchiveIsCreatedEmpty) {
    TempProgramFolder folder;
    for (const Layout* layout : Layouts::all()) {
        ArchiveFile file(*layout);
        EXPECT_EQ(file.count(), 0);
        EXPECT_TRUE(QFile::exists(folder.file(QLatin1StringView(layout->fileName))));
    }
}

TEST(ArchiveFile, AppendWriteAndReadByPosition) {
    TempProgramFolder folder;
    {
        ArchiveFile file(Layouts::clienti());
        EXPECT_EQ(file.append(clientNamed(QStringLiteral("Rossi"))), 1);
        EXPECT_EQ(file.append(clientNamed(QStringLiteral("Bianchi"))), 2);
        EXPECT_EQ(file.position(), 2);
        file.writeAt(1, clientNamed(QStringLiteral("Verdi")));
        EXPECT_EQ(file.position(), 1);
    }
    ArchiveFile file(Layouts::clienti());
    Record r(Layouts::clienti());
    file.readAt(2, r);
    EXPECT_EQ(r.text(ClientField::Cognome), QStringLiteral("Bianchi"));
    EXPECT_EQ(file.position(), 2);
    file.readAt(1, r);
    EXPECT_EQ(r.text(ClientField::Cognome), QStringLiteral("Verdi"));
    EXPECT_EQ(folder.readFile(QStringLiteral("Clienti.pro")).size(), 2 * 3011);

    EXPECT_THROW(file.readAt(0, r), StorageError);
    EXPECT_THROW(file.readAt(3, r), StorageError);
    EXPECT_THROW(file.writeAt(3, r), StorageError); // updates never grow the file
}

TEST(ArchiveFile, TrailingFragmentIsNotCountedAndTheNextAppendOverwritesIt) {
    TempProgramFolder folder;
    QFile fixture(QStringLiteral(TORVALE_TEST_DATA "/clienti.pro"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray original = fixture.readAll();
    folder.writeFile(QStringLiteral("Clienti.pro"), original);

    ArchiveFile file(Layouts::clienti());
    EXPECT_EQ(file.count(), 3);
    EXPECT_EQ(file.trailingBytes(), 100);
    EXPECT_EQ(file.append(clientNamed(QStringLiteral("Neri"))), 4);
    EXPECT_EQ(file.trailingBytes(), 0);

    const QByteArray after = folder.readFile(QStringLiteral("Clienti.pro"));
    EXPECT_EQ(after.size(), 4 * 3011);
    EXPECT_EQ(after.left(3 * 3011), original.left(3 * 3011)); // earlier records untouched, byte for byte
}

TEST(ArchiveFile, ScanVisitsEveryWholeRecordInOrder) {
    TempProgramFolder folder;
    {
        ArchiveFile file(Layouts::interventi());
        for (int i = 1; i <= 5; ++i) {
            Record r(Layouts::interventi());
            r.setText(WorkOrderField::NumScheda, QString::number(i * 10));
            file.append(r);
        }
    }
    QFile f(folder.file(QStringLiteral("Schede_Interventi_Carrozzeria.pro")));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("fragment");
    f.close();

    ArchiveFile file(Layouts::interventi());
    QStringList seen;
    file.forEachRecord([&](const char* record, qint64 pos) {
        seen << QStringLiteral("%1:%2").arg(pos).arg(
            QString::fromLatin1(record)); // NumScheda is the first field and zero-terminated
    });
    EXPECT_EQ(seen, QStringList({"1:10", "2:20", "3:30", "4:40", "5:50"}));
}

TEST(ArchiveFile, AnArchiveThatCannotBeOpenedIsReportedNeverReplaced) {
    TempProgramFolder folder;
    // A folder where the archive should be: it can be neither opened nor created.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Clienti.pro")));
    EXPECT_THROW(ArchiveFile file(Layouts::clienti()), StorageError);
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("Clienti.pro"))).isDir());
}

#ifdef Q_OS_UNIX
TEST(ArchiveFile, AFullDiskFailsTheWriteInsteadOfReportingSuccess) {
    TempProgramFolder folder;
    ArchiveFile file(Layouts::autoparco());
    file.append(Record(Layouts::autoparco()));
    {
        const FileSizeLimit full(3370 + 100);
        EXPECT_THROW(file.append(Record(Layouts::autoparco())), StorageError);
    }
    EXPECT_EQ(file.count(), 1);
}
#endif

TEST(ArchiveFile, AMissingFolderFailsToCreate) {
    TempProgramFolder folder;
    EXPECT_THROW(ArchiveFile(Layouts::clienti(), folder.file(QStringLiteral("assente"))), StorageError);
}

#ifdef Q_OS_UNIX
// Two copies of the program on a shared folder appending at the same moment: every record lands at
// its own position.
TEST(ArchiveFile, TwoProcessesAppendingAtOnceLoseNothing) {
    TempProgramFolder folder;
    constexpr int perProcess = 1000;
    pid_t children[2];
    for (int child = 0; child < 2; ++child) {
        children[child] = fork();
        ASSERT_GE(children[child], 0);
        if (children[child] == 0) {
            int failures = 0;
            for (int i = 0; i < perProcess; ++i) {
                try {
                    ArchiveFile file(Layouts::clienti());
                    file.append(clientNamed(QStringLiteral("p%1-%2").arg(child).arg(i)));
                } catch (...) {
                    ++failures;
                }
            }
            _exit(failures == 0 ? 0 : 1);
        }
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    ArchiveFile file(Layouts::clienti());
    ASSERT_EQ(file.count(), 2 * perProcess);
    EXPECT_EQ(file.trailingBytes(), 0);
    QSet<QString> names;
    file.forEachRecord([&](const char* record, qint64) {
        names.insert(QString::fromLatin1(record + 1, static_cast<unsigned char>(record[0])));
    });
    EXPECT_EQ(names.size(), 2 * perProcess);
}
#endif

#ifdef Q_OS_UNIX
namespace {

const QString sheetsName = QStringLiteral("Schede_Interventi_Carrozzeria.pro");

void writeNumberedSheets(int count) {
    ArchiveFile file(Layouts::interventi());
    for (int i = 1; i <= count; ++i) {
        Record r(Layouts::interventi());
        r.setText(WorkOrderField::NumScheda, QString::number(i));
        file.append(r);
    }
}

void cutTo(const QString& path, qint64 records) {
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), records * 11895), 0);
}

} // namespace

// Another program cuts the archive short while a scan reads it (a USB stick pulled or a share
// dropped does the same to the pages): the scan fails like a failed read, the program lives on, and
// a visitor that acts on each record never sees one that is not the file's.
TEST(ArchiveFile, AnArchiveThatShrinksDuringAScanFailsTheScanNotTheProgram) {
    TempProgramFolder folder;
    writeNumberedSheets(40);
    const QString path = folder.file(sheetsName);
    {
        ArchiveFile file(Layouts::interventi(), {}, ArchiveFile::Access::ReadOnly);
        long sum = 0;
        bool visited = false;
        EXPECT_THROW(file.scan([&](const char* records, qint64, qint64 n) {
            visited = true;
            cutTo(path, 1);
            for (qint64 i = 0; i < n * 11895; i += 512)
                sum += records[i]; // the pages past the new end read as zeros
        }),
                     StorageError);
        EXPECT_TRUE(visited);
    }
    // A visitor that cuts the file while it works on a record: cutting what follows it, or the very
    // record it is reading. Either way it reads the record whole, as the file held it.
    struct Cut {
        qint64 at;
        qint64 keep;
    };
    for (const Cut cut : {Cut{1, 2}, Cut{2, 0}}) {
        cutTo(path, 0);
        writeNumberedSheets(40);
        {
            ArchiveFile file(Layouts::interventi());
            QStringList seen;
            EXPECT_THROW(file.forEachRecord([&](const char* record, qint64 pos) {
                if (pos == cut.at)
                    cutTo(path, cut.keep);
                seen << QString::fromLatin1(record);
            }),
                         StorageError);
            EXPECT_EQ(seen, QStringList({"1", "2"})) << cut.at;
        }
        ArchiveFile file(Layouts::interventi());
        EXPECT_EQ(file.count(), cut.keep);
        int left = 0;
        file.forEachRecord([&](const char*, qint64) { ++left; });
        EXPECT_EQ(left, cut.keep);
    }
}

// A list window shows every record whose line is the chosen one: a record cut away while it is
// being shown is still shown as the file held it, and the scan fails at the next one.
TEST(ArchiveFile, ARecordShownByItsLineKeepsItsBytesWhenTheFileIsCutUnderIt) {
    TempProgramFolder folder;
    {
        ArchiveFile file(Layouts::interventi());
        Record r(Layouts::interventi());
        r.setText(WorkOrderField::Cliente, QStringLiteral("Rossi"));
        for (int i = 0; i < 3; ++i)
            file.append(r);
    }
    const SummaryLine& line = WorkOrderLists::summaryLine();
    Record first(Layouts::interventi());
    ArchiveFile(Layouts::interventi()).readAt(1, first);
    ArchiveFile file(Layouts::interventi());
    QStringList shown;
    EXPECT_THROW(SummaryScan::forEachWithLine(file, line, line.build(first.data()),
                                              [&](const char* record, qint64) {
                                                  cutTo(folder.file(sheetsName), 0);
                                                  shown << line.build(record);
                                              }),
                 StorageError);
    EXPECT_EQ(shown, QStringList{line.build(first.data())});
}

// Only the archive's own scan is caught: any other bus error still ends the program.
TEST(ArchiveFile, ABusErrorOutsideAScanStillEndsTheProgram) {
    TempProgramFolder folder;
    writeNumberedSheets(3);
    const QString path = folder.file(sheetsName);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        MappedRead::guarded(nullptr, 0, [] {}); // the handler is in place
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const uchar* mapped = file.map(0, 3 * 11895);
        ::truncate(QFile::encodeName(path).constData(), 0);
        _exit(mapped[3 * 11895 - 1] == 0 ? 3 : 4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
#if TORVALE_UNDER_ASAN
    // AddressSanitizer handled SIGBUS before us, so our handler passes the fault on to it: its report
    // ends the child with its exit code (1 unless ASAN_OPTIONS says otherwise).
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
#else
    // Nobody handled SIGBUS before us: the fault kills the child as it would have without the guard.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGBUS) << status;
#endif
}

// A named pipe where a file of the program should be would block open() until some other program
// wrote into it: it is refused at once (the test's timeout catches a hang).
TEST(ArchiveFile, APipeOrAFolderWhereAFileShouldBeIsRefusedWithoutWaiting) {
    TempProgramFolder folder;
    for (const char* name : {"Clienti.pro", "Contratti.ini"})
        ASSERT_EQ(::mkfifo(QFile::encodeName(folder.file(QLatin1StringView(name))).constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Parco_Automezzi.pro")));
    for (const Layout* layout : {&Layouts::clienti(), &Layouts::autoparco()}) {
        for (const auto access : {ArchiveFile::Access::ReadWrite, ArchiveFile::Access::ReadOnly}) {
            try {
                ArchiveFile file(*layout, {}, access);
                ADD_FAILURE() << layout->fileName << " opened";
            } catch (const StorageError& e) {
                EXPECT_TRUE(e.message().startsWith(QStringLiteral("impossibile aprire l'archivio ")))
                    << e.what();
                EXPECT_TRUE(e.message().contains(layout == &Layouts::clienti()
                                                     ? QStringLiteral("non è un file ordinario")
                                                     : QStringLiteral("è una cartella")))
                    << e.what();
            }
        }
    }
    EXPECT_THROW(IniFile(folder.file(QStringLiteral("Contratti.ini"))), StorageError);
}

// The lock belongs to the open archive: another open of it in the same program, opened and closed
// meanwhile, neither releases it nor gets past it, and a second thread waits and is told so.
TEST(ArchiveFile, TheAppendLockBelongsToTheOpenArchiveNotToTheProcess) {
    TempProgramFolder folder;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        char go = 0;
        (void)!::read(ready[0], &go, 1);
        bool waited = false;
        const FileLock::WaitScope scope([&](FileLock::Wait w) {
            if (w == FileLock::Wait::Started)
                waited = true;
            _exit(7); // found the lock taken: done
        });
        ArchiveFile file(Layouts::clienti());
        file.append(clientNamed(QStringLiteral("figlio")));
        _exit(waited ? 7 : 1);
    }

    std::atomic<bool> threadWaited = false;
    std::vector<FileLock::Wait> told;
    std::thread appender;
    ArchiveFile holder(Layouts::clienti());
    holder.whileLocked([&] {
        {
            ArchiveFile other(Layouts::clienti());
            EXPECT_EQ(other.count(), 0);
        }
        ASSERT_EQ(::write(ready[1], "x", 1), 1);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7) << "the other process did not wait";

        appender = std::thread([&] {
            const FileLock::WaitScope scope([&](FileLock::Wait w) {
                told.push_back(w);
                threadWaited = true;
            });
            ArchiveFile file(Layouts::clienti());
            file.append(clientNamed(QStringLiteral("thread")));
        });
        for (int i = 0; i < 500 && !threadWaited; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(threadWaited);
        EXPECT_EQ(holder.count(), 0) << "the thread appended while the lock was held";
        // The holder's own thread appends without waiting for itself.
        EXPECT_EQ(holder.append(clientNamed(QStringLiteral("titolare"))), 1);
    });
    appender.join();
    EXPECT_EQ(holder.count(), 2);
    ASSERT_GE(told.size(), 2u);
    EXPECT_EQ(told.front(), FileLock::Wait::Started);
    EXPECT_EQ(told.back(), FileLock::Wait::Finished);
    // Nothing but the archive in the folder: the lock needs no file of its own.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Clienti.pro"}));
}

// A restore renames the backup's archive over the one in use. A command that opened the archive just
// before writes into the file now at the name, never into the replaced one, which nobody reads again.
TEST(ArchiveFile, AWriteAfterTheArchiveWasReplacedReachesTheFileNowAtItsName) {
    TempProgramFolder folder;
    ArchiveFile(Layouts::clienti()).append(clientNamed(QStringLiteral("vecchio")));
    ArchiveFile writer(Layouts::clienti());

    const QTemporaryDir elsewhere(folder.file(QStringLiteral("ripristino-XXXXXX")));
    {
        ArchiveFile restored(Layouts::clienti(), elsewhere.path());
        restored.append(clientNamed(QStringLiteral("Rossi")));
        restored.append(clientNamed(QStringLiteral("Bianchi")));
    }
    ASSERT_EQ(
        ::rename(QFile::encodeName(ArchiveFile::pathOf(Layouts::clienti(), elsewhere.path())).constData(),
                 QFile::encodeName(folder.file(QStringLiteral("Clienti.pro"))).constData()),
        0);

    EXPECT_EQ(writer.append(clientNamed(QStringLiteral("Verdi"))), 3);
    writer.writeAt(1, clientNamed(QStringLiteral("Neri")));

    ArchiveFile now(Layouts::clienti());
    Record record(Layouts::clienti());
    QStringList surnames;
    for (qint64 pos = 1; pos <= now.count(); ++pos) {
        now.readAt(pos, record);
        surnames << record.text(ClientField::Cognome);
    }
    EXPECT_EQ(surnames, QStringList({"Neri", "Bianchi", "Verdi"}));
}

// A copy of the program that dies while it holds the lock does not keep the others waiting.
TEST(ArchiveFile, TheLockOfAProgramThatDiesIsReleased) {
    TempProgramFolder folder;
    LockHolder other(Layouts::clienti(), std::chrono::milliseconds(0));
    ASSERT_TRUE(other.holding());
    other.kill();
    other.wait();

    bool waited = false;
    const FileLock::WaitScope scope([&](FileLock::Wait) { waited = true; });
    ArchiveFile file(Layouts::clienti());
    EXPECT_EQ(file.append(clientNamed(QStringLiteral("dopo"))), 1);
    EXPECT_FALSE(waited);
}
#endif
