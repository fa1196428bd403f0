#include "cli/CliRun.h"
#include "support/TempProgramFolder.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

QString fixtureFolder(const TempProgramFolder& folder) {
    QFile::copy(QStringLiteral(TORVALE_TEST_DATA "/interventi.pro"),
                folder.file(QStringLiteral("Schede_Interventi_Carrozzeria.pro")));
    return folder.path();
}

} // namespace

TEST(PrintCommand, WritesTheStoredSheetAsATwoPagePdf) {
    for (const char* tool : {"pdfinfo", "pdftotext"})
        if (QStandardPaths::findExecutable(QLatin1StringView(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    TempProgramFolder folder;
    const QString pdf = folder.file(QStringLiteral("scheda.pdf"));
    const CliResult r = runCli({QStringLiteral("print"), fixtureFolder(folder), QStringLiteral("interventi"),
                                QStringLiteral("1"), QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(20000);
    EXPECT_TRUE(
        QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("Pages:           2")));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.waitForFinished(20000);
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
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
    const Case cases[] = {
        {{path, QStringLiteral("interventi"), QStringLiteral("3"), QStringLiteral("--pdf"), pdf},
         "Posizione fuori dall'archivio: 3. Le schede in archivio vanno da 1 a 2."},
        {{path, QStringLiteral("interventi"), QStringLiteral("0"), QStringLiteral("--pdf"), pdf},
         "Posizione fuori dall'archivio: 0."},
        {{path, QStringLiteral("interventi"), QStringLiteral("uno"), QStringLiteral("--pdf"), pdf},
         "Posizione non valida: uno."},
        {{path, QStringLiteral("clienti"), QStringLiteral("1"), QStringLiteral("--pdf"), pdf},
         "Uso: torvale-cli print CARTELLA interventi POSIZIONE --pdf FILE"},
        {{folder.file(QStringLiteral("manca")), QStringLiteral("interventi"), QStringLiteral("1"),
          QStringLiteral("--pdf"), pdf},
         "Cartella non trovata"},
    };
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
    if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
        GTEST_SKIP() << "pdfimages is not installed";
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

    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    images.waitForFinished(20000);
    const QString list = QString::fromUtf8(images.readAllStandardOutput());
    for (const auto& [name, size] : pictures) {
        const QRegularExpression row(QStringLiteral("\\s%1\\s+%2\\s").arg(size.width()).arg(size.height()));
        EXPECT_TRUE(row.match(list).hasMatch()) << name << '\n' << list.toStdString();
    }
}

// A wrong --pdf argument never costs the archive, the settings or any file that is not a PDF.
TEST(PrintCommand, NeverOverwritesAFileThatIsNotAPdf) {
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
    EXPECT_EQ(folder.readFile(QStringLiteral("Schede_Interventi_Carrozzeria.pro")), archive);
}
