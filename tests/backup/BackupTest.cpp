/*
 * Exercises the backup and restore of a shop's program folder end to end, both through the Backup
 * API and through the command-line tool via runCli. A fixture fills one temporary folder with the
 * shop's files before each test and gives a second temporary folder to receive the zips. Helpers
 * read a zip back by entry name and build zips by hand whose manifest can be tampered with, so
 * damaged or hostile backups can be fed to verify and restore. Most tests snapshot the folder
 * before acting and compare it afterwards, so any write the code should not make shows up as a
 * difference.
 */
#include "backup/ShopFixture.h"
#include "cli/CliRun.h"
#include "support/FileSizeLimit.h"

#include "archive/IniFile.h"
#include "backup/Backup.h"
#include "backup/BackupError.h"
#include "backup/BackupSettings.h"
#include "backup/Manifest.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Fixed timestamp behind every backup name the tests expect: 2026-03-14 at 09:30 becomes
// "Torvale-copia-2026-03-14-0930.zip".
const QDateTime when(QDate(2026, 3, 14), QTime(9, 30));

// Hex digest computed independently of the backup code, so a manifest's fingerprints are checked
// against a second implementation.
QByteArray sha256(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// The lambda captures the bytes by value, so the source still holds them after the caller's array
// goes out of scope.
std::unique_ptr<ZipSource> fixedBytes(const QByteArray& bytes) {
    return std::make_unique<BytesSource>([bytes] { return bytes; });
}

// Lists entry names in the zip's own order, which lets a test check both which files were stored
// and where the manifest sits.
QStringList entryNames(const QString& zipPath) {
    ZipReader zip(zipPath);
    QStringList names;
    for (qint64 i = 0; i < zip.count(); ++i)
        names << zip.name(i);
    return names;
}

// Returns the entry's bytes, gathered chunk by chunk through the read callback; the result is
// empty when no entry has that name.
QByteArray entryBytes(const QString& zipPath, const QString& name) {
    ZipReader zip(zipPath);
    QByteArray bytes;
    for (qint64 i = 0; i < zip.count(); ++i) {
        if (zip.name(i) == name)
            zip.read(i, [&](const char* data, qint64 n) { bytes.append(data, n); });
    }
    return bytes;
}

// A zip written by hand: the entries given and a manifest that lists them truthfully, unless told
// otherwise.
void writeZip(const QString& path, const QList<std::pair<QString, QByteArray>>& entries,
              const std::function<void(Manifest&)>& tamper = {}) {
    // The manifest lists each entry's real size and digest as it is added; any tampering happens
    // only after all data entries are written, so the zip's contents and the manifest can be made
    // to disagree.
    Manifest manifest{when, {}};
    ZipWriter zip(path);
    for (const auto& [name, bytes] : entries) {
        manifest.files.append({name, bytes.size(), sha256(bytes)});
        zip.add(name, fixedBytes(bytes), true, when);
    }
    if (tamper)
        tamper(manifest);
    // The manifest goes in last, after the tamper hook has had its chance to change it.
    zip.add(Manifest::entryName(), fixedBytes(manifest.toJson()), true, when);
    zip.close();
}

// Each test gets a freshly filled shop folder and an empty backups folder; an ASSERT failure in
// SetUp stops the test before the body runs.
class BackupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(shop.isValid() && backups.isValid());
        fillShop(shop.path());
    }

    QTemporaryDir shop;
    QTemporaryDir backups;
};

TEST_F(BackupTest, HoldsTheShopsFilesWithAManifestAndReadsBackWhole) {
    std::vector<std::tuple<QString, qint64, qint64>> reports;
    const Backup::Created created = Backup::create(
        shop.path(), backups.path(), when,
        [&](const QString& step, qint64 done, qint64 total) { reports.emplace_back(step, done, total); });

    // The name comes from the timestamp given to create, not from the clock.
    EXPECT_EQ(QFileInfo(created.path).fileName(), QStringLiteral("Torvale-copia-2026-03-14-0930.zip"));
    const QStringList expected = {QStringLiteral("Clienti.pro"),
                                  QStringLiteral("Parco_Automezzi.pro"),
                                  QStringLiteral("Schede_Interventi_Carrozzeria.pro"),
                                  QStringLiteral("Contratti.ini"),
                                  QStringLiteral("Logo.bmp"),
                                  QStringLiteral("Torvale.ini"),
                                  QStringLiteral("unins000.dll"),
                                  QStringLiteral("Autoparco/Scheda_Veicolo_1.jpg"),
                                  QStringLiteral("Foto_A_1.jpg"),
                                  QStringLiteral("Foto_B_1.jpg"),
                                  QString::fromUtf16(u"Documenti_Allegati/Libretto è.pdf")};
    // The shop's data files are stored in this order, with the manifest as the final entry; files
    // that are not the shop's data (the program, its manual, an export, a note) are absent.
    EXPECT_EQ(entryNames(created.path), expected + QStringList{QStringLiteral("manifest.json")});

    // The manifest tells each file's size and SHA-256, checked here with another implementation.
    const auto files = snapshot(shop.path());
    // The manifest must list exactly the stored files, no more, no less, before each entry is
    // compared with the bytes on disk.
    ASSERT_EQ(created.manifest.files.size(), expected.size());
    for (const Manifest::Entry& entry : created.manifest.files) {
        SCOPED_TRACE(entry.name.toStdString());
        EXPECT_EQ(entry.size, files.value(entry.name).size());
        EXPECT_EQ(entry.sha256, sha256(files.value(entry.name)));
        EXPECT_EQ(entryBytes(created.path, entry.name), files.value(entry.name));
    }
    // Names and methods every file manager reads: the accented name carries the UTF-8 flag (bit 11),
    // text is deflated (method 8), JPEG stored as it is (method 0).
    QFile zipFile(created.path);
    ASSERT_TRUE(zipFile.open(QIODevice::ReadOnly));
    const QByteArray zipBytes = zipFile.readAll();
    // Locates a file's local header: the first occurrence of its UTF-8 name is in the local
    // header, which comes before the central directory, and the name follows the fixed 30-byte
    // header. The general-purpose flags sit at offset 6 and the compression method at offset 8,
    // both little-endian.
    const auto localHeader = [&](const QString& name) {
        const qsizetype at = zipBytes.indexOf(name.toUtf8()) - 30;
        EXPECT_GE(at, 0);
        const auto u16 = [&](qsizetype i) {
            return quint8(zipBytes[at + i]) | quint8(zipBytes[at + i + 1]) << 8;
        };
        return std::make_pair(u16(6), u16(8));
    };
    const auto [accentedFlags, accentedMethod] =
        localHeader(QString::fromUtf16(u"Documenti_Allegati/Libretto è.pdf"));
    EXPECT_TRUE(accentedFlags & 0x800);
    EXPECT_EQ(accentedMethod, 8);
    EXPECT_EQ(localHeader(QStringLiteral("Foto_A_1.jpg")).second, 0);
    EXPECT_EQ(localHeader(QStringLiteral("Schede_Interventi_Carrozzeria.pro")).second, 8);

    // Counts follow from fillShop: three work orders, two clients, one vehicle, three JPEGs (two
    // photos and one vehicle card) and one attached PDF.
    const Manifest::Summary summary = created.manifest.summary();
    EXPECT_EQ(
        std::tie(summary.workOrders, summary.clients, summary.vehicles, summary.photos, summary.attachments),
        std::make_tuple(3, 2, 1, 3, 1));
    EXPECT_EQ(Backup::verify(created.path).files.size(), expected.size());

    // Progress goes forward through the three steps and reaches the end.
    ASSERT_FALSE(reports.empty());
    // Consecutive reports for the same step are collapsed into one, so the list records only the
    // order in which the steps first appear.
    QStringList steps;
    for (const auto& [step, done, total] : reports) {
        if (steps.isEmpty() || steps.back() != step)
            steps << step;
        EXPECT_LE(done, total);
    }
    EXPECT_EQ(steps,
              (QStringList{QStringLiteral("Lettura degli archivi"), QStringLiteral("Scrittura della copia"),
                           QStringLiteral("Verifica della copia")}));
    // The final report must show done equal to total.
    EXPECT_EQ(std::get<1>(reports.back()), std::get<2>(reports.back()));

    // A second backup in the same minute never replaces the first.
    EXPECT_EQ(QFileInfo(Backup::create(shop.path(), backups.path(), when).path).fileName(),
              QStringLiteral("Torvale-copia-2026-03-14-0930-2.zip"));
}

// Checks that a restore first saves what it is about to replace, and that restoring that saved
// copy brings the folder back exactly.
TEST_F(BackupTest, RestoreKeepsACopyOfWhatItReplacesAndThatCopyBringsBackTheExactBytes) {
    const QString backup = Backup::create(shop.path(), backups.path(), when).path;
    const auto atBackup = snapshot(shop.path());

    // The shop works on: new records, a changed photo and letterhead, a new photo, a lost attachment.
    appendRecords(shop.path(), Layouts::interventi(), {QStringLiteral("4")});
    writeBytes(QDir(shop.path()).filePath(QStringLiteral("Foto_A_1.jpg")), picture("JPEG", Qt::black));
    writeBytes(QDir(shop.path()).filePath(QStringLiteral("Foto_A_4.jpg")), picture("JPEG", Qt::cyan));
    IniFile::write(QDir(shop.path()).filePath(QStringLiteral("Torvale.ini")),
                   QStringLiteral("Schede Interventi"), QStringLiteral("Intestazione Azienda"),
                   QStringLiteral("Carrozzeria Neri"));
    QFile::remove(QDir(shop.path()).filePath(QString::fromUtf16(u"Documenti_Allegati/Libretto è.pdf")));
    BackupSettings::setFolder(shop.path(), backups.path());
    const auto beforeRestore = snapshot(shop.path());

    // Two days after the backup, so the undo copy's name shows the restore's own time,
    // 2026-03-16-0930, rather than the backup's.
    const QDateTime later = when.addDays(2);
    const Backup::Restored restored =
        Backup::restore(shop.path(), backup, Backup::verify(backup), backups.path(), later);
    EXPECT_EQ(QFileInfo(restored.undoPath).fileName(),
              QStringLiteral("Torvale-copia-2026-03-16-0930-prima-del-ripristino.zip"));

    // The data is the backup's; this computer's backup settings stay and count the copy just made.
    auto now = snapshot(shop.path());
    // The restore keeps the backup folder set before it and records its undo copy as the latest
    // backup, at the time passed to restore.
    const BackupSettings::Values settings = BackupSettings::read(shop.path());
    EXPECT_EQ(settings.folder, backups.path());
    EXPECT_EQ(settings.last, later);
    // Torvale.ini is left out of the whole-folder comparison and checked through its letterhead
    // key instead, because the folder's backup settings are expected to survive the restore while
    // the letterhead returns to the backup's value.
    now.remove(QStringLiteral("Torvale.ini"));
    auto expected = atBackup;
    expected.remove(QStringLiteral("Torvale.ini"));
    EXPECT_EQ(now, expected);
    EXPECT_EQ(IniFile::read(QDir(shop.path()).filePath(QStringLiteral("Torvale.ini")),
                            QStringLiteral("Schede Interventi"), QStringLiteral("Intestazione Azienda")),
              QStringLiteral("Carrozzeria Bianchi"));

    // Undoing the restore brings back every byte as it was, Foto_A_4.jpg included, and no more.
    Backup::restore(shop.path(), restored.undoPath, Backup::verify(restored.undoPath), backups.path(),
                    later.addSecs(60));
    // Restoring the undo copy must also remove the photo that the original backup did not hold, so
    // the snapshot equals the one taken before the first restore.
    now = snapshot(shop.path());
    now.remove(QStringLiteral("Torvale.ini"));
    expected = beforeRestore;
    expected.remove(QStringLiteral("Torvale.ini"));
    EXPECT_EQ(now, expected);
    EXPECT_EQ(IniFile::read(QDir(shop.path()).filePath(QStringLiteral("Torvale.ini")),
                            QStringLiteral("Schede Interventi"), QStringLiteral("Intestazione Azienda")),
              QStringLiteral("Carrozzeria Neri"));
}

// A backup or restore cut short by a crash leaves a half-written zip or an unpacked restore behind;
// the next one clears what is a day old and leaves alone what another copy may be writing now.
TEST_F(BackupTest, LeftoversOfAnInterruptedBackupOrRestoreAreClearedOnceADayOld) {
    // Moves a file's modification time back by whole days; the cleanup judges age by this time.
    const auto age = [](const QString& path, int days) {
        std::filesystem::last_write_time(path.toStdString(), std::filesystem::file_time_type::clock::now() -
                                                                 std::chrono::hours(24 * days));
    };
    const QDir target(backups.path());
    const QDir folder(shop.path());
    // A dated part file two days old, with a variant carrying an extra suffix as a library's
    // temporary name would, a part file from one minute before the backup left fresh, and a user's
    // own file that ends in .zip.part but does not match the program's naming.
    const QString oldPart = target.filePath(QStringLiteral("Torvale-copia-2026-03-01-0800.zip.part"));
    const QString oldLibraryPart = oldPart + QStringLiteral(".Xy12Ab");
    const QString freshPart = target.filePath(QStringLiteral("Torvale-copia-2026-03-14-0929.zip.part"));
    const QString userFile = target.filePath(QStringLiteral("appunti.zip.part"));
    for (const QString& path : {oldPart, oldLibraryPart, freshPart, userFile})
        writeBytes(path, "PK mezzo");
    for (const QString& path : {oldPart, oldLibraryPart, userFile})
        age(path, 2);
    const QString oldRestore = folder.filePath(QStringLiteral(".torvale-ripristino-AbCdEf"));
    const QString freshRestore = folder.filePath(QStringLiteral(".torvale-ripristino-GhIjKl"));
    writeBytes(QDir(oldRestore).filePath(QStringLiteral("0")), "dati");
    writeBytes(QDir(freshRestore).filePath(QStringLiteral("0")), "dati");
    // Both the leftover restore folder and the file inside it are aged, so neither looks recent.
    age(QDir(oldRestore).filePath(QStringLiteral("0")), 2);
    age(oldRestore, 2);

    // A backup clears only stale part files in the backup folder; the restore leftover in the shop
    // folder must survive it.
    const QString backup = Backup::create(shop.path(), backups.path(), when).path;
    EXPECT_FALSE(QFileInfo::exists(oldPart));
    EXPECT_FALSE(QFileInfo::exists(oldLibraryPart));
    EXPECT_TRUE(QFileInfo::exists(freshPart)) << "another copy may be writing it now";
    EXPECT_TRUE(QFileInfo::exists(userFile)) << "not a name the program gives";
    EXPECT_TRUE(QFileInfo::exists(oldRestore)) << "only a restore clears its own leftovers";

    // A restore a day later clears the aged restore folder but keeps the one written at the start
    // of this test.
    Backup::restore(shop.path(), backup, Backup::verify(backup), backups.path(), when.addDays(1));
    EXPECT_FALSE(QFileInfo::exists(oldRestore));
    EXPECT_TRUE(QFileInfo::exists(freshRestore));
}

TEST_F(BackupTest, DamagedBackupsAreRefusedByVerifyAndRestoreAndNothingIsWritten) {
    const QString good = Backup::create(shop.path(), backups.path(), when).path;
    QFile goodFile(good);
    ASSERT_TRUE(goodFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = goodFile.readAll();
    // The first entry's data starts after its 30-byte local header, name and extra field.
    const auto u16 = [&](int at) { return quint8(bytes[at]) | quint8(bytes[at + 1]) << 8; };
    // Data of the first entry starts after the 30-byte fixed header plus the name length (offset
    // 26) and extra-field length (offset 28); for "Clienti.pro" with no extra field that is 30 +
    // 11 = 41.
    const qint64 firstData = 30 + u16(26) + u16(28);
    const auto files = shop.path();
    const QByteArray workOrders = snapshot(files).value(QString::fromLatin1(Layouts::interventi().fileName));

    // Each case builds one kind of damaged zip and names a phrase the resulting error message must
    // contain.
    struct Case {
        const char* what;
        std::function<void(const QString&)> make;
        const char* says;
    };
    const Case cases[] = {
        {"one flipped byte in an archive's data",
         [&](const QString& path) {
             QByteArray copy = bytes;
             // Flips the lowest bit of one data byte, leaving size and layout intact so only the
             // content check can catch it.
             copy[firstData + 5] = char(copy[firstData + 5] ^ 0x01);
             writeBytes(path, copy);
         },
         "non si legge"},
        {"a cut-off file", [&](const QString& path) { writeBytes(path, bytes.left(bytes.size() / 2)); },
         "impossibile aprire"},
        {"a manifest with another fingerprint",
         [&](const QString& path) {
             writeZip(path, {{QString::fromLatin1(Layouts::interventi().fileName), workOrders}},
                      [](Manifest& m) { m.files[0].sha256 = QByteArray(64, 'a'); });
         },
         "non corrisponde"},
        {"a file the manifest does not name",
         [&](const QString& path) {
             writeZip(path, {{QStringLiteral("Foto_A_2.jpg"), "x"}}, [](Manifest& m) { m.files.clear(); });
         },
         "non nomina"},
        {"no manifest",
         [&](const QString& path) {
             ZipWriter zip(path);
             zip.add(QStringLiteral("Torvale.ini"), fixedBytes("[A]"), true, when);
             zip.close();
         },
         "manca l'elenco"},
        {"no zip at all", [&](const QString& path) { writeBytes(path, QByteArray(4096, 'x')); },
         "non è un file zip"},
    };
    const auto before = snapshot(shop.path());
    // Every case runs in its own temporary folder and is checked three ways: verify must throw a
    // BackupError with a localised message, the command line must exit with 1 for both
    // verify-backup and restore, and neither the shop nor the damaged file's folder may gain or
    // change any file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir place;
        const QString damaged = QDir(place.path()).filePath(QStringLiteral("Torvale-copia-rovinata.zip"));
        c.make(damaged);
        try {
            Backup::verify(damaged);
            ADD_FAILURE() << "accepted";
        } catch (const BackupError& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Attenzione: "))) << e.what();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.says))) << e.what();
            // The zip library's own reasons are English: none reaches the user.
            EXPECT_FALSE(e.message().contains(
                QRegularExpression(QStringLiteral("\\b(error|archive|Not a|file of|inconsistent)\\b"))))
                << e.what();
        }
        const CliResult verified = runCli({QStringLiteral("verify-backup"), damaged});
        EXPECT_EQ(verified.exitCode, 1) << verified.err.toStdString();
        const CliResult restored =
            runCli({QStringLiteral("restore"), shop.path(), damaged, QStringLiteral("--yes")});
        EXPECT_EQ(restored.exitCode, 1) << restored.err.toStdString();
        EXPECT_TRUE(restored.err.contains(QStringLiteral("Nessun file è stato scritto.")));
        EXPECT_EQ(snapshot(shop.path()), before);
        EXPECT_EQ(QDir(place.path()).entryList(QDir::Files),
                  QStringList{QStringLiteral("Torvale-copia-rovinata.zip")});
    }
    // The undamaged backup passes the same command, so the exit code 1 above comes from the
    // damage.
    EXPECT_EQ(runCli({QStringLiteral("verify-backup"), good}).exitCode, 0);
}

TEST_F(BackupTest, NamesThatWouldLeaveTheProgramFolderAreRefusedAndNothingIsWritten) {
    const auto before = snapshot(shop.path());
    QTemporaryDir place;
    const QString outside = QDir(place.path()).filePath(QStringLiteral("fuori"));
    ASSERT_TRUE(QDir().mkpath(outside));
    // Each name either climbs out of the folder, is absolute, uses backslashes or a drive letter,
    // holds "." or an empty component, or names a file that is not part of the shop's data.
    const QString names[] = {
        QStringLiteral("../Clienti.pro"),
        QStringLiteral("Documenti_Allegati/../../fuori/x.pdf"),
        QStringLiteral("/tmp/Clienti.pro"),
        QStringLiteral("Documenti_Allegati\\..\\..\\x.pdf"),
        QStringLiteral("C:/Windows/x.pdf"),
        QStringLiteral("Documenti_Allegati/C:x.pdf"),
        QStringLiteral("Autoparco/./Scheda_Veicolo_1.jpg"),
        QStringLiteral("Documenti_Allegati//x.pdf"),
        QStringLiteral("torvale"), // safe, but not the shop's data: the program is never replaced
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString evil = QDir(outside).filePath(QStringLiteral("Torvale-copia-x.zip"));
        // A valid settings entry beside the hostile one, so the refusal can only come from the
        // hostile name.
        writeZip(evil, {{QStringLiteral("Torvale.ini"), "[A]\r\n"}, {name, "dentro"}});
        try {
            Backup::verify(evil);
            ADD_FAILURE() << "accepted";
        } catch (const BackupError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("nome non ammesso"))) << e.what();
        }
        const CliResult restored =
            runCli({QStringLiteral("restore"), shop.path(), evil, QStringLiteral("--yes")});
        EXPECT_EQ(restored.exitCode, 1);
        EXPECT_EQ(snapshot(shop.path()), before);
        // Nothing landed outside the shop folder: the temporary folder holds only the hostile zip.
        EXPECT_EQ(snapshot(place.path()).keys(), QStringList{QStringLiteral("fuori/Torvale-copia-x.zip")});
    }
}

// Checks that a backup taken while another process keeps appending to an archive never holds a
// torn or half-written record.
TEST_F(BackupTest, ABackupTakenWhileAnotherProcessAppendsHoldsOnlyWholeRecords) {
    const Layout& layout = Layouts::interventi();
    const QString folder = shop.path();
    const QString archivePath = ArchiveFile::pathOf(layout, folder);
    // Starting from an empty archive makes the n-th record in the file the n-th one the child
    // appended, which the fill-byte check below relies on.
    QFile::remove(archivePath);
    // Each record is one byte value throughout: a record mixed from two writes, or cut short, shows.
    const auto recordOf = [&](int n) {
        Record record(layout);
        std::memset(record.data(), 'A' + n % 26, static_cast<size_t>(layout.recordSize));
        return record;
    };
    // The child appends 3000 records and then exits at once with _exit, so it never returns into
    // the test framework.
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // Saves as fast as a program can make them, with the short pause a save's own work takes:
        // back to back, the lock would never be free when the backup looks.
        for (int n = 0; n < 3000; ++n) {
            ArchiveFile archive(layout, folder);
            archive.append(recordOf(n));
            usleep(500);
        }
        _exit(0);
    }
    int sawRecords = 0;
    for (int round = 0; round < 12; ++round) {
        // Each round gets a time a minute later, giving every zip a distinct name; the zip is
        // deleted after its archive has been read.
        const Backup::Created created = Backup::create(folder, backups.path(), when.addSecs(60 * round));
        const QByteArray copy = entryBytes(created.path, QString::fromLatin1(layout.fileName));
        QFile::remove(created.path);
        ASSERT_EQ(copy.size() % layout.recordSize, 0) << "a partial record in backup " << round;
        for (qint64 at = 0; at < copy.size(); at += layout.recordSize) {
            const QByteArray record = copy.mid(at, layout.recordSize);
            // A record whose bytes are not all the same as its first byte was mixed from two
            // writes.
            ASSERT_EQ(record.count(record[0]), layout.recordSize) << "a mixed record in backup " << round;
            // Records appear in order: record n has fill byte 'A' + n mod 26, so record 27 must be
            // filled with 'B'.
            ASSERT_EQ(record[0], 'A' + (at / layout.recordSize) % 26);
        }
        sawRecords = std::max<int>(sawRecords, int(copy.size() / layout.recordSize));
    }
    // The child may still be appending after twelve rounds, so it is killed and reaped.
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    // At least one backup must have caught some records, otherwise the checks above proved
    // nothing.
    EXPECT_GT(sawRecords, 0);
}

TEST_F(BackupTest, AFullDiskLeavesNoFileThatLooksCompleteAndTouchesNoData) {
    // Records that do not compress, more of them than the disk has room for.
    QByteArray noise(200 * Layouts::clienti().recordSize, Qt::Uninitialized);
    // A xorshift sequence yields bytes that do not compress, so the backup's size follows the
    // data's size.
    quint32 x = 2463534242u;
    for (char& c : noise) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = char(x);
    }
    writeBytes(ArchiveFile::pathOf(Layouts::clienti(), shop.path()), noise);
    // A good backup is made before any limit applies, for the restore attempt below to use.
    const QString earlier = Backup::create(shop.path(), backups.path(), when).path;
    const auto before = snapshot(shop.path());
    QTemporaryDir full;
    {
        // The limit lives only inside these braces, so the checks after them run without it.
        FileSizeLimit limit(256 * 1024);
        try {
            Backup::create(shop.path(), full.path(), when);
            ADD_FAILURE() << "a backup bigger than the disk succeeded";
        } catch (const BackupError& e) {
            EXPECT_TRUE(e.message().startsWith(
                QStringLiteral("Attenzione: non è stato possibile creare la copia di sicurezza")))
                << e.what();
        }
        try {
            // The restore must fail while writing its undo copy, before any file in the shop is
            // replaced.
            Backup::restore(shop.path(), earlier, Backup::verify(earlier), full.path(), when);
            ADD_FAILURE() << "a restore without room for the undo copy went ahead";
        } catch (const BackupError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("i dati non sono stati toccati"))) << e.what();
        }
    }
    // No partial zip or hidden temporary file may remain in the folder that ran out of room.
    EXPECT_TRUE(QDir(full.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(snapshot(shop.path()), before);
}

// Drives backup and restore through the command-line tool and checks its output, exit codes and
// confirmation rule.
TEST_F(BackupTest, TheCommandLineBacksUpRestoresAndAsksBeforeReplacingAnything) {
    const CliResult made =
        runCli({QStringLiteral("backup"), shop.path(), QStringLiteral("--to"), backups.path()});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    // The summary counts match those of fillShop.
    EXPECT_TRUE(made.out.contains(
        QStringLiteral("Schede interventi: 3\nClienti: 2\nVeicoli: 1\nFoto: 3\nAllegati: 1")))
        << made.out.toStdString();
    const QStringList zips = QDir(backups.path()).entryList({QStringLiteral("Torvale-copia-*.zip")});
    ASSERT_EQ(zips.size(), 1);
    const QString backup = QDir(backups.path()).filePath(zips.front());
    EXPECT_TRUE(BackupSettings::read(shop.path()).last.isValid());

    appendRecords(shop.path(), Layouts::clienti(), {QStringLiteral("Verdi")});
    const auto changed = snapshot(shop.path());
    // No terminal and no --yes: refused, nothing written.
    const CliResult refused = runCli({QStringLiteral("restore"), shop.path(), backup});
    // Without --yes and with no terminal to ask, restore exits with 2 and names the missing
    // option.
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("--yes")));
    EXPECT_EQ(snapshot(shop.path()), changed);
    EXPECT_EQ(QDir(backups.path()).entryList(QDir::Files).size(), 1);

    const CliResult restored =
        runCli({QStringLiteral("restore"), shop.path(), backup, QStringLiteral("--yes")});
    ASSERT_EQ(restored.exitCode, 0) << restored.err.toStdString();
    // After the restore the clients archive holds the backup's two records again, and the one
    // appended since is gone.
    EXPECT_EQ(QFileInfo(ArchiveFile::pathOf(Layouts::clienti(), shop.path())).size(),
              2 * Layouts::clienti().recordSize);
    // The restore left exactly one undo copy in the backup folder.
    EXPECT_EQ(QDir(backups.path()).entryList({QStringLiteral("*prima-del-ripristino.zip")}).size(), 1);

    // A backup without a destination is a usage error, exit code 2.
    const CliResult usage = runCli({QStringLiteral("backup"), shop.path()});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_TRUE(usage.err.startsWith(QStringLiteral("Uso: torvale-cli backup")));
}

} // namespace
