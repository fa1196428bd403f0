/*
 * Runs the command-line front end through runCli and checks its output against the search window
 * and the unpaid list. For search, each case sets the same filters in a real TfrmTrovaInterventi
 * and presses Cerca. The command must then print exactly the window's lines followed by its count
 * label. Further tests cover exit codes for missing archives and bad arguments. They also check
 * how control characters in fields are escaped, so each sheet stays on one line.
 */
#include "SearchFixture.h"

#include "archive/WorkOrderLists.h"
#include "cli/CliRun.h"
#include "lists/SummaryList.h"
#include "workorders/TfrmTrovaInterventi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

void writeCliArchive() {
    // Sheets 1 and 3 are unpaid and both hold rossi in different case. Sheet 2 is paid and has an
    // accented client name.
    writeSheets({{.num = QStringLiteral("1"),
                  .data = QStringLiteral("05/03/2024"),
                  .cliente = QStringLiteral("ROSSI MARIO"),
                  .totale = QStringLiteral("1250,00"),
                  .pagato = false},
                 {.num = QStringLiteral("2"),
                  .data = QStringLiteral("17/11/2023"),
                  .cliente = QStringLiteral("Città Srl"),
                  .pagato = true},
                 {.num = QStringLiteral("3"),
                  .data = QStringLiteral("02/03/2024"),
                  .cliente = QStringLiteral("Mario Rossini"),
                  .targa = QStringLiteral("ZZ999ZZ"),
                  .pagato = false}});
}

// Each line, the last one included, ends in a newline, matching how the command prints.
QString linesOf(const QStringList& lines) {
    QString out;
    for (const QString& line : lines)
        out += line + QLatin1Char('\n');
    return out;
}

} // namespace

TEST_F(SearchTest, CliSearchPrintsTheWindowsLinesThenItsCount) {
    writeCliArchive();
    struct Case {
        QStringList args;
        QString cliente, targa, data;
    };
    const Case cases[] = {
        {{}, {}, {}, {}},
        {{QStringLiteral("--Cliente=rossi")}, QStringLiteral("rossi"), {}, {}},
        {{QStringLiteral("--Cliente= rossi")}, QStringLiteral(" rossi"), {}, {}},
        {{QStringLiteral("--Cliente=città"), QStringLiteral("--Data=   ")},
         QStringLiteral("città"),
         {},
         QStringLiteral("   ")},
        {{QStringLiteral("--Cliente=rossi"), QStringLiteral("--Targa=zz")},
         QStringLiteral("rossi"),
         QStringLiteral("zz"),
         {}},
        {{QStringLiteral("--Data=/2025")}, {}, {}, QStringLiteral("/2025")},
    };
    for (const Case& c : cases) {
        TfrmTrovaInterventi search(owner.get());
        search.show();
        search.txtCliente->setText(c.cliente);
        search.txtTarga->setText(c.targa);
        search.txtData->setText(c.data);
        QTest::mouseClick(search.btnCerca, Qt::LeftButton);

        // The folder and list name follow the command word, and the case's options come after
        // them.
        const CliResult r = runCli(
            QStringList{QStringLiteral("search"), folder.path(), QStringLiteral("interventi")} + c.args);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, linesOf(search.lstRecords->lines()) + search.lblTrovate->text() + QLatin1Char('\n'))
            << c.args.join(u' ').toStdString();
    }
}

TEST_F(SearchTest, CliUnpaidPrintsTheUnpaidLines) {
    writeCliArchive();
    const CliResult r = runCli({QStringLiteral("unpaid"), folder.path()});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Sheet 2 is paid, so only sheets 1 and 3 are listed, in archive order.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(
        lines[0],
        QStringLiteral("Scheda n. 1           Data: 05/03/2024  Cliente: ROSSI MARIO                "
                       "Tel. 0521 000000     Fiat Panda                 Targa: AA000AA     \u20AC 1250,00"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Scheda n. 3 ")));
}

TEST_F(SearchTest, CliListsNothingFromAMissingArchiveAndRejectsBadArguments) {
    CliResult r = runCli({QStringLiteral("search"), folder.path(), QStringLiteral("interventi")});
    EXPECT_EQ(r.exitCode, 0);
    // With no archive the search still succeeds and prints a zero count.
    EXPECT_EQ(r.out, QStringLiteral("Il presente riepilogo contiene 0 schede.\n"));
    EXPECT_FALSE(QFileInfo::exists(folder.file(archiveName))); // read-only: nothing is created
    r = runCli({QStringLiteral("unpaid"), folder.path()});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.isEmpty());

    // Each call fails for one reason: an unknown option, an unknown list name, a path named
    // nessuna inside the folder, or unpaid given no folder.
    const QStringList bad[] = {
        {QStringLiteral("search"), folder.path(), QStringLiteral("interventi"),
         QStringLiteral("--Azienda=x")},
        {QStringLiteral("search"), folder.path(), QStringLiteral("fornitori")},
        {QStringLiteral("search"), folder.file(QStringLiteral("nessuna")), QStringLiteral("interventi")},
        {QStringLiteral("unpaid")},
    };
    for (const QStringList& args : bad) {
        r = runCli(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_FALSE(r.err.isEmpty());
    }
    breakArchive(folder);
    r = runCli({QStringLiteral("unpaid"), folder.path()});
    // A damaged archive is an error for unpaid, with exit code 2, unlike a missing one.
    EXPECT_EQ(r.exitCode, 2);
}

TEST_F(SearchTest, CliPrintsEachSheetOnOneLineWhateverItsFieldsHold) {
    // Line breaks and other control characters typed or pasted into a field show as dump shows them.
    writeSheets(
        {{.num = QStringLiteral("1"),
          .cliente = QStringLiteral("ROSSI\r\nMARIO\tSRL"),
          .totale = QStringLiteral("10,00"),
          .pagato = false},
         {.num = QStringLiteral("2"), .cliente = QString::fromUtf16(u"BIANCHI\u0001\u007F\u0081"), .pagato = false}});
    for (const QStringList& args :
         {QStringList{QStringLiteral("search"), folder.path(), QStringLiteral("interventi")},
          QStringList{QStringLiteral("unpaid"), folder.path()}}) {
        const CliResult r = runCli(args);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_GE(lines.size(), 2) << r.out.toStdString();
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Scheda n. 1 "))) << lines[0].toStdString();
        // The CR, LF and tab are written as backslash escapes, which keeps the sheet on one line.
        EXPECT_TRUE(lines[0].contains(QStringLiteral("ROSSI\\r\\nMARIO\\tSRL"))) << lines[0].toStdString();
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Scheda n. 2 "))) << lines[1].toStdString();
        EXPECT_TRUE(lines[1].contains(QStringLiteral("BIANCHI\\u0001\\u007f\\u0081")))
            << lines[1].toStdString();
        // A bare CR would survive the split on LF, so it is checked for separately.
        for (const QString& line : lines)
            EXPECT_FALSE(line.contains(QLatin1Char('\r')));
    }
}
