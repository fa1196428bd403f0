/*
 * Runs the command-line tool against temporary program folders and checks its output text and exit
 * codes for inspecting, dumping and verifying archives. Most tests copy one client fixture whose
 * three records include a damaged one and end in a fragment, so every command meets real damage.
 * Exit code 0 means success, 1 means damage was found and 2 means the command itself could not
 * run. On Unix, further tests put a folder or a named pipe where an archive should be, or shorten
 * the archive while a dump reads it.
 */
#include "cli/CliRun.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A program folder holding the client fixture: three records (one with a damaged length byte and an
// empty flag) and a trailing fragment.
void copyClientFixture(const TempProgramFolder& folder) {
    // The fixture's path is fixed at build time by the TORVALE_TEST_DATA macro.
    QFile fixture(QStringLiteral(TORVALE_TEST_DATA "/clienti.pro"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    folder.writeFile(QStringLiteral("Clienti.pro"), fixture.readAll());
}

} // namespace

TEST(CliArchive, InfoListsEveryArchive) {
    TempProgramFolder folder;
    copyClientFixture(folder);
    const CliResult r = runCli({QStringLiteral("info"), folder.path()});
    EXPECT_EQ(r.exitCode, 0);
    // Three records of 3011 bytes plus a 100-byte tail make a file of 3 * 3011 + 100 = 9133 bytes.
    EXPECT_TRUE(r.out.contains(
        QStringLiteral("clienti: Clienti.pro, record di 3011 byte, 3 record, 100 byte in coda")))
        << r.out.toStdString();
    EXPECT_TRUE(
        r.out.contains(QStringLiteral("interventi: Schede_Interventi_Carrozzeria.pro, record di 11895 byte, "
                                      "archivio assente")));
    // Inspecting never creates an archive.
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Parco_Automezzi.pro"))));
}

TEST(CliArchive, DumpWritesOneJsonObjectPerRecordInLayoutOrder) {
    TempProgramFolder folder;
    copyClientFixture(folder);
    const CliResult all = runCli({QStringLiteral("dump"), folder.path(), QStringLiteral("clienti")});
    ASSERT_EQ(all.exitCode, 0) << all.err.toStdString();
    // One line per record; the 100-byte fragment produces no line.
    const QStringList lines = all.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(
        lines[0].startsWith(QStringLiteral("{\"pos\":1,\"Cognome\":\"Rossi\",\"Nome\":\"Niccolò\",")));

    const CliResult one =
        runCli({QStringLiteral("dump"), folder.path(), QStringLiteral("clienti"), QStringLiteral("1")});
    ASSERT_EQ(one.exitCode, 0);
    const QJsonObject record = QJsonDocument::fromJson(one.out.toUtf8()).object();
    // Thirty-nine keys: the "pos" key plus one key per field of the layout.
    EXPECT_EQ(record.size(), 39);
    EXPECT_EQ(record[QStringLiteral("Note")].toString(), QString::fromUtf16(u"Preventivo 150 € già pagato"));
    EXPECT_EQ(record[QStringLiteral("Ricontatta")].toString(), QString::fromUtf16(u"Sì"));
    EXPECT_EQ(record[QStringLiteral("Email")].toString(), QString());
}

TEST(CliArchive, ErrorsExitWithTwoAndSayWhy) {
    TempProgramFolder folder;
    copyClientFixture(folder);
    struct Case {
        QStringList args;
        const char* message;
    };
    // Position 4 is past the three records and 0 is before the first; the fleet archive is
    // missing, so dumping it fails to open while info only reports it absent.
    const Case cases[] = {
        {{QStringLiteral("dump"), folder.path(), QStringLiteral("clienti"), QStringLiteral("4")},
         "Posizione non valida"},
        {{QStringLiteral("dump"), folder.path(), QStringLiteral("clienti"), QStringLiteral("0")},
         "Posizione non valida"},
        {{QStringLiteral("dump"), folder.path(), QStringLiteral("fornitori")}, "Archivio sconosciuto"},
        {{QStringLiteral("dump"), folder.path(), QStringLiteral("autoparco")},
         "Archivio non accessibile: impossibile aprire l'archivio"},
        {{QStringLiteral("info"), folder.file(QStringLiteral("assente"))}, "Cartella non trovata"},
        {{QStringLiteral("verify")}, "Manca la cartella"},
        {{QStringLiteral("rimuovi")}, "Comando sconosciuto"},
    };
    for (const Case& c : cases) {
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << r.err.toStdString();
    }
    const CliResult help = runCli({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("Codici di uscita")));
}

TEST(CliArchive, VerifyReportsDamageAndExitsOneOrZero) {
    TempProgramFolder folder;
    copyClientFixture(folder);
    const CliResult damaged = runCli({QStringLiteral("verify"), folder.path()});
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_TRUE(
        damaged.out.contains(QStringLiteral("record 2, campo Cognome: lunghezza 200 oltre il massimo 50")))
        << damaged.out.toStdString();
    EXPECT_TRUE(damaged.out.contains(QStringLiteral("record 2, campo Ricontatta: valore \"\"")));
    EXPECT_TRUE(damaged.out.contains(QStringLiteral("frammento di 100 byte")));
    EXPECT_FALSE(damaged.out.contains(QStringLiteral("record 1,")));
    EXPECT_FALSE(damaged.out.contains(QStringLiteral("record 3,")));

    QFile fixture(QStringLiteral(TORVALE_TEST_DATA "/clienti.pro"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    TempProgramFolder clean;
    QByteArray bytes = fixture.readAll();
    // Keeping only the first 3011 bytes leaves one whole record with no fragment, so verify finds
    // nothing.
    clean.writeFile(QStringLiteral("Clienti.pro"), bytes.left(3011)); // only the sound first record
    const CliResult ok = runCli({QStringLiteral("verify"), clean.path()});
    EXPECT_EQ(ok.exitCode, 0) << ok.out.toStdString();
    EXPECT_TRUE(ok.out.contains(QStringLiteral("Nessun problema trovato.")));
}

#ifdef Q_OS_UNIX
// What is not an archive (a folder, a pipe) where an archive should be fails every command that
// reads it, at once and in Italian with the system's reason.
TEST(CliArchive, AFolderOrAPipeNamedLikeAnArchiveFailsEveryCommand) {
    TempProgramFolder folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Schede_Interventi_Carrozzeria.pro")));
    // A named pipe with mode 0600 takes the place of the clients archive, so opening it would not
    // give an ordinary file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.file(QStringLiteral("Clienti.pro"))).constData(), 0600), 0);
    struct Case {
        QStringList args;
        const char* reason;
    };
    // Each case expects the system's reason for the object it touches: the folder standing in for
    // the work-order archive or the pipe standing in for the clients archive.
    const Case cases[] = {
        {{QStringLiteral("info"), folder.path()},
         "Schede_Interventi_Carrozzeria.pro: è una cartella, non un file"},
        {{QStringLiteral("verify"), folder.path()}, "è una cartella, non un file"},
        {{QStringLiteral("dump"), folder.path(), QStringLiteral("clienti")}, "non è un file ordinario"},
        {{QStringLiteral("dump"), folder.path(), QStringLiteral("interventi")},
         "è una cartella, non un file"},
        {{QStringLiteral("search"), folder.path(), QStringLiteral("interventi")},
         "è una cartella, non un file"},
        {{QStringLiteral("unpaid"), folder.path()}, "è una cartella, non un file"},
        {{QStringLiteral("print"), folder.path(), QStringLiteral("interventi"), QStringLiteral("1"),
          QStringLiteral("--pdf"), folder.file(QStringLiteral("s.pdf"))},
         "è una cartella, non un file"},
    };
    for (const Case& c : cases) {
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(
            r.err.startsWith(QStringLiteral("Archivio non accessibile: impossibile aprire l'archivio ")))
            << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.reason))) << r.err.toStdString();
    }
}

// dump prints each record as it reads it; the archive is cut short under it: the records printed
// are the file's, and the command fails instead of the program dying of a bus error.
TEST(CliArchive, AnArchiveCutShortDuringTheScanFailsTheCommand) {
    TempProgramFolder folder;
    // 1000 copies of the first record make 3,011,000 bytes, so the dump is still printing when the
    // file is cut.
    constexpr int records = 1000; // far more output than a pipe holds: dump is mid-scan when cut
    QByteArray bytes;
    QFile fixture(QStringLiteral(TORVALE_TEST_DATA "/clienti.pro"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray first = fixture.readAll().left(3011);
    for (int i = 0; i < records; ++i)
        bytes += first;
    folder.writeFile(QStringLiteral("Clienti.pro"), bytes);

    QProcess dump;
    dump.start(QStringLiteral(TORVALE_PROGRAM_DIR "/torvale-cli"),
               {QStringLiteral("dump"), folder.path(), QStringLiteral("clienti")});
    // Waits until the first output arrives, proving the scan has started, before truncating the
    // archive to a single record.
    ASSERT_TRUE(dump.waitForReadyRead(30000));
    ASSERT_EQ(::truncate(QFile::encodeName(folder.file(QStringLiteral("Clienti.pro"))).constData(), 3011), 0);
    ASSERT_TRUE(dump.waitForFinished(30000));
    // A normal exit with code 2 shows the command failed by itself rather than being killed by a
    // signal.
    EXPECT_EQ(dump.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(dump.exitCode(), 2);
    EXPECT_TRUE(QString::fromUtf8(dump.readAllStandardError())
                    .startsWith(QStringLiteral("Archivio non accessibile: l'archivio ")));
    const QStringList lines =
        QString::fromUtf8(dump.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // Fewer lines than records were printed, and every line printed is a copy of the first record,
    // the only one left in the file.
    EXPECT_LT(lines.size(), records);
    for (const QString& line : lines)
        EXPECT_TRUE(line.contains(QStringLiteral("\"Cognome\":\"Rossi\""))) << line.toStdString();
}
#endif
