/*
 * Tests for the torvale-cli "search" and "callback" commands. Each test builds a
 * TempProgramFolder, fills it with archives and runs the built program through runCli. Archives
 * come from writeClients/writeVehicles or from byte-exact fixtures copied under the names the
 * program reads. Standard output is compared with literal fixed-width lines, or with what
 * ClientLists and FleetLists produce when their search is called in-process on the same archive.
 * Success means exit code 0 with the listing on stdout. Any argument or archive error must give
 * exit code 2, an empty stdout and a message on stderr.
 */
#include "archive/ClientLists.h"
#include "archive/FleetLists.h"
#include "cli/CliRun.h"
#include "support/ListArchives.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Ends every line with a newline, so {"a", "b"} gives "a\nb\n" and an empty list gives an empty
// string. This matches what the program prints before its count line when nothing matches.
QString printed(const QStringList& lines) {
    QString out;
    for (const QString& line : lines)
        out += line + QLatin1Char('\n');
    return out;
}

// Three clients, two of them flagged for callback. "Rossi" and "del Rosso" both contain "ross" in
// any case, while Bianchi has no flag and no match. Rossi's note and town carry non-ASCII letters,
// so the comparisons also check that stdout is UTF-8.
void writeClientArchive() {
    writeClients(
        {{.cognome = QStringLiteral("Rossi"),
          .nome = QStringLiteral("Mario"),
          .recapito = QStringLiteral("0543 123456"),
          .marca = QStringLiteral("Fiat Panda"),
          .targa = QStringLiteral("AB123CD"),
          .note = QStringLiteral("Preventivo 150 \u20AC gi\u00E0 pagato"),
          .questioni = QStringLiteral("Saldo da ricevere"),
          .ricontatta = true,
          .comuneRes = QStringLiteral("Forl\u00EC")},
         {.cognome = QStringLiteral("Bianchi"), .nome = QStringLiteral("Anna"), .ricontatta = false},
         {.cognome = QStringLiteral("del Rosso"), .nome = QStringLiteral("Luca"), .ricontatta = true}});
}

// Marca is written in two cases ("Fiat", "FIAT") to test case-insensitive matching. Only the
// Autocarro has an owner containing "ross", and its driver "Verdi Luca" has no "ros". This lets a
// combined Marca+Autista search drop it while a Proprietario search finds only it.
void writeVehicleArchive() {
    writeVehicles({{.tipo = QStringLiteral("Autovettura"),
                    .marca = QStringLiteral("Fiat"),
                    .modello = QStringLiteral("Panda"),
                    .targa = QStringLiteral("AB123CD"),
                    .autista = QStringLiteral("Rossi Mario"),
                    .anno = QStringLiteral("2015"),
                    .chilometri = QStringLiteral("123.456")},
                   {.tipo = QStringLiteral("Autovettura"),
                    .marca = QStringLiteral("FIAT"),
                    .modello = QStringLiteral("Ducato"),
                    .autista = QStringLiteral("Del Rosso Anna")},
                   {.tipo = QStringLiteral("Autocarro"),
                    .marca = QStringLiteral("Fiat"),
                    .autista = QStringLiteral("Verdi Luca"),
                    .proprietario = QStringLiteral("Concessionaria Rossetti")}});
}

// The two clients of writeClientArchive() whose flag is ticked, as both lists begin their lines.
const QString delRosso = QStringLiteral(
    "del Rosso Luca                  Tel.                                         Targa:             ");
// Names, phone and make sit in padded fixed-width columns, so each constant is the exact prefix of
// both list lines. The search list appends the note and the callback list appends the issues. Del
// Rosso has neither, so only the prefix and the newline remain.
const QString rossi = QStringLiteral(
    "Rossi Mario                     Tel. 0543 123456       Fiat Panda            Targa: AB123CD     ");

} // namespace

// "del Rosso" is listed before "Rossi" although 'R' comes before 'd' in code order, so the sort
// ignores case. The clienti count line ends with a period, while the autoparco count line does
// not.
TEST(CliLists, SearchPrintsTheSortedLinesThenTheCountOfEachArchive) {
    TempProgramFolder folder;
    writeClientArchive();
    writeVehicleArchive();
    CliResult r = runCli({QStringLiteral("search"), folder.path(), QStringLiteral("clienti"),
                          QStringLiteral("--Cognome=ROSS")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out,
              QString(delRosso + u'\n' + rossi + QStringLiteral("Preventivo 150 \u20AC gi\u00E0 pagato\n") +
                      QStringLiteral("Il presente riepilogo contiene 2 schede.\n")));

    // Both options must match. The Autocarro passes the Marca filter but fails Autista, so the
    // count is 2, not 3.
    r = runCli({QStringLiteral("search"), folder.path(), QStringLiteral("autoparco"),
                QStringLiteral("--Marca=fiat"), QStringLiteral("--Autista=ros")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(
        r.out,
        QStringLiteral(
            "Autovettura           FIAT Ducato                     Targa:               Titolare: Del "
            "Rosso Anna                  Anno:             Km: \n"
            "Autovettura           Fiat Panda                      Targa: AB123CD       Titolare: Rossi "
            "Mario                     Anno: 2015        Km: 123.456\n"
            "Il presente riepilogo contiene 2 schede\n"));

    // Every key of the window reaches its field, as typed.
    ArchiveFile clients(Layouts::clienti());
    // The lambdas rebuild the expected output in-process from the same archive files in the
    // temporary folder. The result is the library's lines, then its count text and a final
    // newline, so the CLI must add nothing else.
    ArchiveFile vehicles(Layouts::autoparco());
    auto clientLines = [&](const SearchList::Texts& texts) {
        QStringList lines;
        ClientLists::search(clients, ClientLists::searchFilter(texts), lines);
        return QString(printed(lines) + ClientLists::countText(lines.size()) + QLatin1Char('\n'));
    };
    auto vehicleLines = [&](const SearchList::Texts& texts) {
        QStringList lines;
        FleetLists::search(vehicles, FleetLists::searchFilter(texts), lines);
        return QString(printed(lines) + FleetLists::countText(lines.size()) + QLatin1Char('\n'));
    };
    // No options means empty texts, so the whole archive passes through the library's filter.
    EXPECT_EQ(runCli({QStringLiteral("search"), folder.path(), QStringLiteral("clienti")}).out,
              clientLines({}));
    // The first slot of Texts holds Cognome and the fifth holds ComuneRes. The blanks are passed
    // on unchanged, so each option must reach its own slot and keep its text as typed.
    EXPECT_EQ(runCli({QStringLiteral("search"), folder.path(), QStringLiteral("clienti"),
                      QStringLiteral("--ComuneRes=forl"), QStringLiteral("--Cognome=   ")})
                  .out,
              clientLines(SearchList::Texts{{QStringLiteral("   "), {}, {}, {}, QStringLiteral("forl")}}));
    // Proprietario is the ninth slot of the vehicle texts; the slots before it stay empty.
    EXPECT_EQ(runCli({QStringLiteral("search"), folder.path(), QStringLiteral("autoparco"),
                      QStringLiteral("--Proprietario=ross")})
                  .out,
              vehicleLines(SearchList::Texts{{{}, {}, {}, {}, {}, {}, {}, {}, QStringLiteral("ross")}}));
    // The trailing blank in "auto " is kept. Neither "Autovettura" nor "Autocarro" contains "auto
    // " with a space, so nothing is listed and only the zero count is printed.
    EXPECT_EQ(runCli({QStringLiteral("search"), folder.path(), QStringLiteral("autoparco"),
                      QStringLiteral("--Tipo=auto ")})
                  .out,
              QStringLiteral("Il presente riepilogo contiene 0 schede\n"));
}

TEST(CliLists, SearchReadsOnlyTheFieldsTextsOfAByteExactArchive) {
    // Leftovers after every field's text, blanks stored around the notes.
    TempProgramFolder folder;
    // The fixture is copied under the file name the program opens for "autoparco", so the program
    // reads those exact bytes.
    QFile fixture(QStringLiteral(TORVALE_TEST_DATA "/autoparco.pro"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    folder.writeFile(QStringLiteral("Parco_Automezzi.pro"), fixture.readAll());
    const CliResult r = runCli({QStringLiteral("search"), folder.path(), QStringLiteral("autoparco"),
                                QStringLiteral("--Autista=ROSS"), QStringLiteral("--Note=cliente storico")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(
        r.out,
        QStringLiteral("Autovettura           Fiat Panda 1.2                  Targa: AB123CD       Titolare: "
                       "Niccol\u00F2 Rossi                   Anno: 2019        Km: 85.000\n"
                       "Il presente riepilogo contiene 1 schede\n"));
}

// Callback lines use the same prefix as search but end with the issues text. Unlike search, no
// count line follows them.
TEST(CliLists, CallBackPrintsTheFlaggedClientsSorted) {
    TempProgramFolder folder;
    writeClientArchive();
    CliResult r = runCli({QStringLiteral("callback"), folder.path()});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QString(delRosso + u'\n' + rossi + QStringLiteral("Saldo da ricevere\n")));

    // The byte-exact fixture: "Sì", an empty flag beside a damaged length byte, and "No".
    QFile fixture(QStringLiteral(TORVALE_TEST_DATA "/clienti.pro"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    // The fixture replaces the archive written above. Of its three records, only the one whose
    // flag reads "Sì" is listed.
    folder.writeFile(QStringLiteral("Clienti.pro"), fixture.readAll());
    r = runCli({QStringLiteral("callback"), folder.path()});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("Rossi Niccol\u00F2                   Tel.                               "
                                    "          Targa: AB123CD     \n"));
}

// A missing archive is not an error for search, which prints a zero count. Callback prints nothing
// at all.
TEST(CliLists, MissingArchivesListNothingAndBadArgumentsExitWithTwo) {
    TempProgramFolder folder;
    CliResult r = runCli({QStringLiteral("search"), folder.path(), QStringLiteral("autoparco")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, QStringLiteral("Il presente riepilogo contiene 0 schede\n"));
    r = runCli({QStringLiteral("search"), folder.path(), QStringLiteral("clienti")});
    EXPECT_EQ(r.out, QStringLiteral("Il presente riepilogo contiene 0 schede.\n"));
    r = runCli({QStringLiteral("callback"), folder.path()});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.isEmpty());
    // Read-only: nothing is created.
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Clienti.pro"))));
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Parco_Automezzi.pro"))));

    struct Case {
        QStringList args;
        QString says;
    };
    // The cases are an unknown archive name (the usage text lists the clienti options), an option
    // clienti does not have, and a clienti option used with autoparco. Then come a folder that
    // does not exist, callback without a folder, and callback with an extra argument.
    const Case bad[] = {
        {{QStringLiteral("search"), folder.path(), QStringLiteral("fornitori")},
         QStringLiteral("clienti [--Cognome=TESTO]")},
        {{QStringLiteral("search"), folder.path(), QStringLiteral("clienti"), QStringLiteral("--Cliente=x")},
         QStringLiteral("Argomento non valido: --Cliente=x")},
        {{QStringLiteral("search"), folder.path(), QStringLiteral("autoparco"),
          QStringLiteral("--Cognome=x")},
         QStringLiteral("autoparco [--Tipo=TESTO]")},
        {{QStringLiteral("search"), folder.file(QStringLiteral("nessuna")), QStringLiteral("clienti")},
         QStringLiteral("Cartella non trovata")},
        {{QStringLiteral("callback")}, QStringLiteral("Uso: torvale-cli callback CARTELLA")},
        {{QStringLiteral("callback"), folder.path(), QStringLiteral("altro")},
         QStringLiteral("Uso: torvale-cli callback")},
    };
    // Every bad call must exit with 2, keep stdout empty and give the expected text on stderr.
    for (const Case& c : bad) {
        r = runCli(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
    }
    // An archive that cannot be read: a folder where the file should be.
    ASSERT_TRUE(QDir().mkdir(folder.file(QStringLiteral("Clienti.pro"))));
    r = runCli({QStringLiteral("callback"), folder.path()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("Archivio non accessibile: impossibile aprire l'archivio ")))
        << r.err.toStdString();
}
