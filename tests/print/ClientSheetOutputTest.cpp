/*
 * Tests of the client sheet's three commands, Stampa, Anteprima and Crea PDF, run against a window
 * whose line edits carry the names ClientSheet::fields lists. PrintHook catches printing in a PDF
 * and PreviewWatch records previews. UiFakes answers confirmations and records messages and opened
 * files, and pdfInfo and pdfText read the PDFs back. The failure tests check that each command
 * shows exactly one warning. For Crea PDF they also check that the previous Cliente.pdf stays
 * whole.
 */
#include "print/ClientSheetOutput.h"
#include "print/ClientSheet.h"
#include "print/PrintHook.h"
#include "report/ReportOutput.h"
#include "support/LockedPath.h"
#include "support/TempProgramFolder.h"
#include "support/UiFakes.h"

#include <QDir>
#include <QFile>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// A window with the controls the client sheet reads, named as the client window names them.
struct ClientOwner {
    QWidget window;

    ClientOwner() {
        window.setObjectName(QStringLiteral("frmClienti"));
        // Each field gets an edit, so the sheet finds every control it reads. Only three of them
        // are given text.
        addNamedEdits(window, ClientSheet::fields());
        set("txtCognome", QStringLiteral(" Rossi "));
        set("txtNome", QStringLiteral("Anna"));
        set("txtTarga", QStringLiteral("AB123CD"));
    }

    void set(const char* name, const QString& text) {
        // The name must be one of ClientSheet::fields, because findChild returns null for any
        // other name.
        window.findChild<QLineEdit*>(QLatin1StringView(name))->setText(text);
    }
};

bool pagesAre(const QString& pdf, int pages) {
    // Matches pdfInfo's "Pages:" line. The newline after the number keeps a count of 1 from
    // matching 10.
    return pdfInfo(pdf).contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages)));
}

QByteArray contents(const QString& path) {
    QFile file(path);
    // An unreadable file gives an empty array, which no expected content equals.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(ClientSheetOutput, StampaAndAnteprimaSendTheOnePageOnScreen) {
    TempProgramFolder folder;
    UiFakes fakes;
    PrintHook printer;
    printer.pdf = folder.file(QStringLiteral("printed.pdf"));
    ClientOwner owner;

    ClientSheetOutput::print(&owner.window);
    EXPECT_EQ(printer.calls, 1);
    // Stampa printed a single page containing the title, the joined name, the plate and the
    // footer.
    EXPECT_TRUE(pagesAre(printer.pdf, 1));
    const QString text = pdfText(printer.pdf);
    for (const char* expected :
         {"SCHEDA ANAGRAFICA CLIENTE", "Rossi Anna", "AB123CD", "Stampa eseguita in data"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;

    PreviewWatch previews(fakes);
    ClientSheetOutput::preview(&owner.window);
    // Anteprima shows the report by name with one page and does not print, so the print count
    // stays at 1.
    EXPECT_EQ(previews.shown, (std::vector<std::pair<QString, int>>{{ClientSheet::reportName, 1}}));
    EXPECT_EQ(printer.calls, 1);
    EXPECT_TRUE(fakes.messages.empty());
}

// Crea PDF writes Cliente.pdf in the program folder, replacing the last client's, says so and opens it
// unless the user answers No.
TEST(ClientSheetOutput, CreaPdfWritesClienteDotPdfAndOffersToOpenIt) {
    TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("Cliente.pdf"));
    // The old content proves that each export replaces the file.
    folder.writeFile(QStringLiteral("Cliente.pdf"), "the last client's sheet");
    struct Case {
        QMessageBox::StandardButton answer;
        const char* surname;
        bool opened;
    };
    // The first run answers Yes and the file is opened. The second answers No and it is not.
    for (const Case c : {Case{QMessageBox::Yes, "Rossi", true}, Case{QMessageBox::No, "Verdi", false}}) {
        SCOPED_TRACE(c.surname);
        UiFakes fakes;
        fakes.answers = {c.answer};
        ClientOwner owner;
        owner.set("txtCognome", QString::fromUtf8(c.surname));

        ClientSheetOutput::exportPdf(&owner.window);

        ASSERT_EQ(fakes.messages.size(), 1u);
        EXPECT_EQ(fakes.messages[0].kind, MessageKind::Confirmation);
        EXPECT_EQ(fakes.messages[0].text,
                  QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                 "Si vuole aprire il file?"));
        // The file is opened with its path quoted and in native separators.
        EXPECT_EQ(fakes.opened,
                  c.opened ? QStringList{QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"')}
                           : QStringList());
        EXPECT_TRUE(pagesAre(path, 1));
        EXPECT_TRUE(pdfInfo(path).contains(QStringLiteral("Scheda informativa")));
        EXPECT_TRUE(pdfText(path).contains(QString::fromUtf8(c.surname) + QStringLiteral(" Anna")));
    }
    // After both runs only Cliente.pdf is left: no temporary or extra file remains.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Cliente.pdf")});
}

// A folder nobody may write in, or a Cliente.pdf that may not be replaced: the user is told why, the
// previous file stays whole, and nothing is offered to open.
TEST(ClientSheetOutput, AFailedPdfIsToldAndLeavesThePreviousFile) {
    // Without chattr the test is skipped before any lock is tried.
    if (QStandardPaths::findExecutable(QStringLiteral("chattr")).isEmpty())
        GTEST_SKIP() << "chattr is not installed";
    for (const bool lockFolder : {true, false}) {
        SCOPED_TRACE(lockFolder ? "read-only folder" : "file that cannot be replaced");
        TempProgramFolder folder;
        const QString path = folder.file(QStringLiteral("Cliente.pdf"));
        folder.writeFile(QStringLiteral("Cliente.pdf"), "the last client's sheet");
        // The first round locks the folder, the second locks only the file.
        const LockedPath locked(lockFolder ? QDir(folder.path()).absolutePath() : path);
        // When the lock does not hold on this system, the test skips instead of reporting a false
        // failure.
        if (!locked.holds())
            GTEST_SKIP() << "this system lets the program folder be changed";
        UiFakes fakes;
        ClientOwner owner;

        ClientSheetOutput::exportPdf(&owner.window);

        ASSERT_EQ(fakes.messages.size(), 1u);
        EXPECT_EQ(fakes.messages[0].kind, MessageKind::Warning);
        EXPECT_TRUE(fakes.messages[0].text.startsWith(
            QStringLiteral("Attenzione: non è stato possibile creare il file PDF della scheda.")))
            << fakes.messages[0].text.toStdString();
        EXPECT_TRUE(fakes.opened.isEmpty());
        // The previous client's bytes are unchanged.
        EXPECT_EQ(contents(path), QByteArray("the last client's sheet"));
    }
}

// Printing or previewing that fails is told; without a printer the user learns that there is none.
TEST(ClientSheetOutput, FailuresToPrintOrPreviewAreTold) {
    struct Case {
        const char* what;
        bool preview;
        std::function<PrintSeam::Result(const PrintSeam::Job&)> printer;
        QString message;
    };
    // Two cases throw from the print hook. The third removes a control, so the preview cannot
    // build the sheet.
    const Case cases[] = {
        {"the printer refuses the document", false,
         [](const PrintSeam::Job&) -> PrintSeam::Result { throw PrintSeam::PrintError("refused"); },
         ClientSheetOutput::printFailure()},
        {"no printer installed", false,
         [](const PrintSeam::Job&) -> PrintSeam::Result { throw PrintSeam::NoPrinter(); },
         report::noPrinterMessage()},
        {"a control missing", true, {}, ClientSheetOutput::previewFailure()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiFakes fakes;
        // The hook is cleared right after each call, so later cases and tests use the real seam.
        PrintSeam::setPrintHook(c.printer);
        ClientOwner owner;
        if (c.preview) {
            // Deleting txtIban leaves one field without its control.
            delete owner.window.findChild<QLineEdit*>(QStringLiteral("txtIban"));
            ClientSheetOutput::preview(&owner.window);
        } else {
            ClientSheetOutput::print(&owner.window);
        }
        PrintSeam::setPrintHook({});
        ASSERT_EQ(fakes.messages.size(), 1u);
        EXPECT_EQ(fakes.messages[0].kind, MessageKind::Warning);
        EXPECT_EQ(fakes.messages[0].text, c.message);
    }
    EXPECT_EQ(ClientSheetOutput::printFailure(),
              QStringLiteral("Attenzione: la stampa della scheda non è andata a buon fine."));
}

// The real printer seam on a machine without one.
TEST(ClientSheetOutput, WithoutPrinterStampaSaysSo) {
    // This check only makes sense where no printer is installed.
    if (PrintSeam::printerInstalled())
        GTEST_SKIP() << "this machine has a printer";
    UiFakes fakes;
    ClientOwner owner;
    ClientSheetOutput::print(&owner.window);
    EXPECT_EQ(fakes.onlyMessage(), report::noPrinterMessage());
}
