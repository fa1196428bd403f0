/*
 * Tests for the "print" command, which writes one stored record of the interventi, clienti or
 * autoparco archive to a PDF file. fixtureFolder copies the three byte-exact fixtures into a fresh
 * TempProgramFolder. Each test runs the program and inspects the result with pdfInfo, pdfText and
 * pdfImages: page count, title, printed texts and embedded image sizes. Pictures are given sizes
 * no placeholder has, so their presence in the image list shows which files were printed. Refused
 * calls must exit with 2, explain themselves on stderr, and leave no PDF behind and every other
 * file untouched.
 */
#include "cli/CliRun.h"
#include "media/Placeholders.h"
#include "support/PdfOutput.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The three fixture archives under their own names.
QString fixtureFolder(const TempProgramFolder& folder) {
    // The results of the copies are not checked. Callers put this call inside the runCli argument
    // list, and the copies still happen while that list is built, before the program starts.
    QFile::copy(QStringLiteral(TORVALE_TEST_DATA "/interventi.pro"),
                folder.file(QStringLiteral("Schede_Interventi_Carrozzeria.pro")));
    QFile::copy(QStringLiteral(TORVALE_TEST_DATA "/clienti.pro"), folder.file(QStringLiteral("Clienti.pro")));
    QFile::copy(QStringLiteral(TORVALE_TEST_DATA "/autoparco.pro"),
                folder.file(QStringLiteral("Parco_Automezzi.pro")));
    return folder.path();
}

// For a 101x61 picture the pattern is "\s101\s+61\s". It matches width and height as neighbouring
// blank-separated columns of the image list, so a plain substring such as "1101" does not match.
bool listsImage(const QString& list, QSize size) {
    return QRegularExpression(QStringLiteral("\\s%1\\s+%2\\s").arg(size.width()).arg(size.height()))
        .match(list)
        .hasMatch();
}

} // namespace

// The interventi sheet fills two pages, and the page footer "Pagina 2 di 2" is one of the texts
// checked.
TEST(PrintCommand, WritesTheStoredSheetAsATwoPagePdf) {
    TempProgramFolder folder;
    const QString pdf = folder.file(QStringLiteral("scheda.pdf"));
    const CliResult r = runCli({QStringLiteral("print"), fixtureFolder(folder), QStringLiteral("interventi"),
                                QStringLiteral("1"), QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    EXPECT_TRUE(pdfInfo(pdf).contains(QStringLiteral("Pages:           2")));
    const QString printed = pdfText(pdf);
    // The record's own texts, accented letters included, under their captions.
    for (const char* expected : {"NUMERO", "05/03/2024", "AB123CD", "Niccolò Rossi", "Pagina 2 di 2"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(expected))) << expected << '\n'
                                                                   << printed.toStdString();
}

TEST(PrintCommand, RefusesWhatItCannotPrintWithAClearMessage) {
    TempProgramFolder folder;
    const QString path = fixtureFolder(folder);
    const QString pdf = folder.file(QStringLiteral("scheda.pdf"));
    struct Case {
        QStringList args;
        const char* message;
    };
    // The fixtures hold 2 interventi, 2 autoparco and 3 clienti records, counted from 1. Positions
    // 0 and one past the end are refused with the valid range, and "uno" is refused as not a
    // number.
    const Case cases[] = {
        {{path, QStringLiteral("interventi"), QStringLiteral("3"), QStringLiteral("--pdf"), pdf},
         "Posizione fuori dall'archivio: 3. Le schede in archivio vanno da 1 a 2."},
        {{path, QStringLiteral("interventi"), QStringLiteral("0"), QStringLiteral("--pdf"), pdf},
         "Posizione fuori dall'archivio: 0."},
        {{path, QStringLiteral("interventi"), QStringLiteral("uno"), QStringLiteral("--pdf"), pdf},
         "Posizione non valida: uno."},
        {{path, QStringLiteral("autoparco"), QStringLiteral("3"), QStringLiteral("--pdf"), pdf},
         "Posizione fuori dall'archivio: 3. Le schede in archivio vanno da 1 a 2."},
        {{path, QStringLiteral("clienti"), QStringLiteral("4"), QStringLiteral("--pdf"), pdf},
         "Posizione fuori dall'archivio: 4. Le schede in archivio vanno da 1 a 3."},
        {{path, QStringLiteral("fornitori"), QStringLiteral("1"), QStringLiteral("--pdf"), pdf},
         "Uso: torvale-cli print CARTELLA interventi|clienti|autoparco POSIZIONE --pdf FILE"},
        {{folder.file(QStringLiteral("manca")), QStringLiteral("interventi"), QStringLiteral("1"),
          QStringLiteral("--pdf"), pdf},
         "Cartella non trovata"},
    };
    // The same PDF path is used for every case, so checking it after each run shows that no
    // refused call wrote it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const CliResult r = runCli(QStringList{QStringLiteral("print")} + c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

// The photos and the logo come from the folder named on the command line, not from the program's
// own folder.
TEST(PrintCommand, TakesThePhotosAndTheLogoOfTheNamedFolder) {
    // The photos and the logo are written into the folder passed on the command line. QImage::save
    // picks the format from the file extension.
    TempProgramFolder folder;
    const QString path = fixtureFolder(folder);
    // Sizes no placeholder has, so the PDF's image list tells which pictures were printed.
    const std::pair<const char*, QSize> pictures[] = {
        {"Foto_A_1.jpg", {101, 61}}, {"Foto_B_1.jpg", {103, 67}}, {"Logo.bmp", {37, 23}}};
    for (const auto& [name, size] : pictures) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(folder.file(QLatin1StringView(name))));
    }
    const QString pdf = folder.file(QStringLiteral("scheda.pdf"));
    const CliResult r = runCli({QStringLiteral("print"), path, QStringLiteral("interventi"),
                                QStringLiteral("1"), QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    const QString list = pdfImages(pdf);
    for (const auto& [name, size] : pictures)
        EXPECT_TRUE(listsImage(list, size)) << name << '\n' << list.toStdString();
}

// Vehicles and clients go through the sheets the program prints: every caption and stored value, the
// vehicle's own photo from Autoparco, or the placeholder the fleet window shows when there is none.
TEST(PrintCommand, WritesStoredVehiclesAndClientsAsOnePagePdfs) {
    // Only vehicle 1 gets its own photo (131x71) under Autoparco. Vehicle 2 must therefore show
    // the car-side placeholder, and an empty QSize for the client skips the image check.
    TempProgramFolder folder;
    const QString path = fixtureFolder(folder);
    ASSERT_TRUE(QDir(path).mkpath(QStringLiteral("Autoparco")));
    QImage photo(131, 71, QImage::Format_RGB32);
    photo.fill(Qt::darkYellow);
    ASSERT_TRUE(photo.save(folder.file(QStringLiteral("Autoparco/Scheda_Veicolo_1.jpg"))));

    struct Case {
        const char* archive;
        const char* position;
        const char* title;
        std::vector<const char*> texts;
        QSize picture; // empty: none looked for
    };
    const Case cases[] = {
        {"autoparco",
         "1",
         "Scheda Veicolo",
         {"SCHEDA VEICOLO", "TIPO VEICOLO", "Autovettura", "PNEUMATICI", "175/65 R14 invernali",
          "PROPRIETARIO", "Niccolò Rossi", "CONCESSIONARIO", "Autosalone Po", "NUMERO POLIZZA", "POL-77 [A]",
          "SCADENZA BOLLO", "30/04/2025", "NOTE", "Cliente storico"},
         photo.size()},
        {"autoparco",
         "2",
         "Scheda Veicolo",
         {"Furgone", "Iveco", "Daily", "ZZ999ZZ"},
         Placeholders::carSide().size()},
        {"clienti",
         "1",
         "Scheda informativa",
         {"SCHEDA ANAGRAFICA CLIENTE", "Cognome e nome:", "Rossi Niccolò", "Comune di residenza:", "Forlì",
          "Targa:", "AB123CD", "Note:", "Preventivo 150 € già pagato", "Stampa eseguita in data"},
         QSize()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.archive) + " " + c.position);
        const QString pdf = folder.file(QStringLiteral("scheda.pdf"));
        const CliResult r = runCli({QStringLiteral("print"), path, QLatin1StringView(c.archive),
                                    QLatin1StringView(c.position), QStringLiteral("--pdf"), pdf});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("Scheda in posizione %1 scritta in").arg(c.position)));

        const QString info = pdfInfo(pdf);
        // The "\n" after the number keeps, say, 10 pages from passing as 1.
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
            << info.toStdString();
        EXPECT_TRUE(
            info.contains(QRegularExpression(QStringLiteral("Title:\\s+") + QLatin1StringView(c.title))));
        const QString text = pdfText(pdf);
        for (const char* expected : c.texts)
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << '\n' << text.toStdString();
        if (!c.picture.isEmpty()) {
            const QString list = pdfImages(pdf);
            EXPECT_TRUE(listsImage(list, c.picture)) << list.toStdString();
        }
    }
}

// A wrong --pdf argument never costs the archive, the settings or any file that is not a PDF.
TEST(PrintCommand, NeverOverwritesAFileThatIsNotAPdf) {
    // One .pro archive and two files that are not PDFs are each given as the --pdf target. Every
    // call must be refused and leave the file's bytes unchanged.
    TempProgramFolder folder;
    const QString path = fixtureFolder(folder);
    folder.writeFile(QStringLiteral("Contratti.ini"), "[Numerazione Contratti]\r\nInizio=7\r\n");
    folder.writeFile(QStringLiteral("lettera.odt"), "PK\x03\x04 una lettera");
    const QByteArray archive = folder.readFile(QStringLiteral("Schede_Interventi_Carrozzeria.pro"));
    for (const QString& name : {QStringLiteral("Schede_Interventi_Carrozzeria.pro"),
                                QStringLiteral("Contratti.ini"), QStringLiteral("lettera.odt")}) {
        const QByteArray before = folder.readFile(name);
        const CliResult r = runCli({QStringLiteral("print"), path, QStringLiteral("interventi"),
                                    QStringLiteral("1"), QStringLiteral("--pdf"), folder.file(name)});
        EXPECT_EQ(r.exitCode, 2) << name.toStdString();
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("File di uscita rifiutato: "))) << r.err.toStdString();
        EXPECT_EQ(folder.readFile(name), before) << name.toStdString();
    }
    // The archive is checked again after all three attempts, including those aimed at other files.
    EXPECT_EQ(folder.readFile(QStringLiteral("Schede_Interventi_Carrozzeria.pro")), archive);
}

// Unlike search, print treats a missing archive as an error. The message names
// Parco_Automezzi.pro, and no PDF is written.
TEST(PrintCommand, TellsWhichArchiveItCannotRead) {
    TempProgramFolder folder;
    const QString pdf = folder.file(QStringLiteral("scheda.pdf"));
    const CliResult r = runCli({QStringLiteral("print"), folder.path(), QStringLiteral("autoparco"),
                                QStringLiteral("1"), QStringLiteral("--pdf"), pdf});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("Archivio non accessibile: impossibile aprire l'archivio ")))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("Parco_Automezzi.pro: "))) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
}
