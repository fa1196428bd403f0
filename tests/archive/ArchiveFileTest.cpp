#include "archive/ArchiveFile.h"
#include "archive/Layouts.h"
#include "archive/Record.h"
#include "archive/StorageError.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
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

#ifdef Q_OS_LINUX
TEST(ArchiveFile, AFullDiskFailsTheWriteInsteadOfReportingSuccess) {
    TempProgramFolder folder;
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), folder.file(QStringLiteral("Parco_Automezzi.pro"))));
    ArchiveFile file(Layouts::autoparco());
    EXPECT_THROW(file.append(Record(Layouts::autoparco())), StorageError);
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
    constexpr int perProcess = 150;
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
