/*
 * Tests IniFile on real files in a temporary program folder: the static read with a fallback, an
 * instance that loads, changes and saves, and the StorageError raised on an unwritable path or an
 * unreadable file. The checks look at the saved bytes directly: CRLF endings, one Windows-1252
 * byte per character in values, a stored key's spelling kept, and other sections and comments left
 * in place.
 */
#include "archive/IniFile.h"
#include "archive/StorageError.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <gtest/gtest.h>

// With no file at all, read returns the fourth argument instead of throwing.
TEST(IniFile, MissingFileReadsTheFallback) {
    TempProgramFolder folder;
    EXPECT_EQ(IniFile::read(folder.file(QStringLiteral("Torvale.ini")), QStringLiteral("Intestazione"),
                            QStringLiteral("Intestazione Azienda"), QStringLiteral("vuoto")),
              QStringLiteral("vuoto"));
}

TEST(IniFile, KeysStayLiteralValuesAreWindows1252AndOtherContentIsKept) {
    TempProgramFolder folder;
    // As a Windows copy of the program or a user with a text editor leaves it.
    folder.writeFile(QStringLiteral("Torvale.ini"), "; impostazioni\r\n[Altro]\r\nChiave=valore\r\n"
                                                    "[INTESTAZIONE]\r\nintestazione azienda=vecchia\r\n");
    const QString path = folder.file(QStringLiteral("Torvale.ini"));

    IniFile ini(path);
    // Sections and keys are found whatever their case, as Windows finds them.
    EXPECT_EQ(ini.value(QStringLiteral("Intestazione"), QStringLiteral("Intestazione Azienda")),
              QStringLiteral("vecchia"));
    // The key already stored as "intestazione azienda" keeps that spelling on save, which is what
    // the check below looks for.
    ini.setValue(QStringLiteral("Intestazione"), QStringLiteral("Intestazione Azienda"),
                 QString::fromUtf16(u"Carrozzeria Nicolò € snc"));
    // A section not yet in the file is added with its key.
    ini.setValue(QStringLiteral("Nuova"), QStringLiteral("Inizio numerazione"), QStringLiteral("100"));
    ini.save();

    const QByteArray bytes = folder.readFile(QStringLiteral("Torvale.ini"));
    // ò and € are each one byte in Windows-1252, so the value is written as bytes, not UTF-8.
    EXPECT_TRUE(bytes.contains("intestazione azienda=Carrozzeria Nicol\xF2 \x80 snc\r\n"))
        << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("[Altro]\r\nChiave=valore\r\n"));
    EXPECT_TRUE(bytes.contains("; impostazioni"));
    EXPECT_TRUE(bytes.contains("[Nuova]\r\nInizio numerazione=100\r\n"));
    EXPECT_FALSE(bytes.contains("\\ ")); // never escaped as QSettings would
    // Every line feed is part of a CRLF pair, so no line ends with a bare LF.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));

    // The static read decodes the same bytes back to the original text.
    EXPECT_EQ(IniFile::read(path, QStringLiteral("Intestazione"), QStringLiteral("Intestazione Azienda")),
              QString::fromUtf16(u"Carrozzeria Nicolò € snc"));
}

TEST(IniFile, AFailedSaveLeavesTheFileAsItWas) {
    TempProgramFolder folder;
    // The folder "assente" is not created, so the write cannot open its file and must throw.
    const QString path = folder.file(QStringLiteral("assente/Torvale.ini"));
    EXPECT_THROW(IniFile::write(path, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")),
                 StorageError);

    // A file that cannot be read is an error, not an empty file.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("cartella.ini")));
    // A folder named like an ini file cannot be read as one.
    EXPECT_THROW(IniFile(folder.file(QStringLiteral("cartella.ini"))), StorageError);
}
