/*
 * Tests OutputFile::refusal, which decides whether a path may be written as a PDF: it returns
 * nothing when allowed, and otherwise a message holding a reason and the absolute path. The folder
 * is seeded with program files, a text file, an empty, a real and a fake PDF, a subfolder, a
 * symbolic link to a program file and a named pipe. An existing file is accepted only when it is
 * empty or begins like a PDF; program names are refused whether present or not.
 */
#include "archive/OutputFile.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <optional>

#include <sys/stat.h>

TEST(OutputFile, RefusesEverythingButAMissingEmptyOrEarlierOutputOfItsKind) {
    TempProgramFolder folder;
    folder.writeFile(QStringLiteral("Schede_Interventi_Carrozzeria.pro"), QByteArray(11895, 'x'));
    folder.writeFile(QStringLiteral("unins000.dll"), "[Accesso]\r\nValore=41\r\n");
    folder.writeFile(QStringLiteral("note.txt"), "appunti");
    folder.writeFile(QStringLiteral("vuoto.pdf"), {});
    folder.writeFile(QStringLiteral("vecchia.pdf"), "%PDF-1.4\n...");
    // A ".pdf" file whose bytes do not begin with "%PDF" must be refused as not a PDF.
    folder.writeFile(QStringLiteral("finto.pdf"), "PK\x03\x04");
    QDir(folder.path()).mkdir(QStringLiteral("Stampe"));
    // A link with a ".pdf" name pointing at the archive is refused as a program file, so the
    // target decides, not the link's name.
    QFile::link(folder.file(QStringLiteral("Schede_Interventi_Carrozzeria.pro")),
                folder.file(QStringLiteral("link.pdf")));
    // POSIX mkfifo makes a named pipe, which exists but is not an ordinary file.
    ASSERT_EQ(::mkfifo(folder.file(QStringLiteral("tubo.pdf")).toLocal8Bit().constData(), 0600), 0);

    struct Case {
        QString name;
        const char* refusal; // nothing: may be written
    };
    // Torvale.ini and Guida.pdf are never created here, yet are refused as program files by name
    // alone.
    const Case cases[] = {
        {QStringLiteral("scheda.pdf"), nullptr},
        {QStringLiteral("vuoto.pdf"), nullptr},
        {QStringLiteral("vecchia.pdf"), nullptr},
        {QStringLiteral("Schede_Interventi_Carrozzeria.pro"), "è un file del programma"},
        {QStringLiteral("unins000.dll"), "è un file del programma"},
        {QStringLiteral("Stampe/CONTRATTI.INI"), "è un file del programma"}, // not there, and any case
        {QStringLiteral("Stampe/clienti.pro"), "è un file del programma"},
        {QStringLiteral("Torvale.ini"), "è un file del programma"},
        {QStringLiteral("Guida.pdf"), "è un file del programma"},
        {QStringLiteral("link.pdf"), "è un file del programma"},
        {QStringLiteral("note.txt"), "esiste e non è un PDF"},
        {QStringLiteral("finto.pdf"), "esiste e non è un PDF"},
        {QStringLiteral("Stampe"), "è una cartella"},
        {QStringLiteral("tubo.pdf"), "non è un file ordinario"},
    };
    for (const Case& c : cases) {
        const std::optional<QString> why = OutputFile::refusal(folder.file(c.name), OutputFile::pdf);
        if (!c.refusal) {
            // The streamed message is evaluated only when EXPECT_FALSE fails, that is when why
            // holds a value.
            EXPECT_FALSE(why) << c.name.toStdString() << ": " << why->toStdString();
            continue;
        }
        ASSERT_TRUE(why) << c.name.toStdString();
        // Every refusal names both its reason and the absolute path, so the user can tell which
        // file was meant.
        EXPECT_TRUE(why->contains(QString::fromUtf8(c.refusal))) << why->toStdString();
        EXPECT_TRUE(why->contains(QFileInfo(folder.file(c.name)).absoluteFilePath())) << why->toStdString();
    }
}
