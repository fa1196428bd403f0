/*
 * Builds an owner window whose child controls carry the names the work-order print windows look
 * up, opens TfrmStampaScheda or TfrmAnteprimaScheda on it, clicks their buttons and checks the
 * outcome: the captions and fixed layout, the logo read from the program folder, the text of the
 * PDF the PrintHook paints, the warning on failure and the contents of the preview dialog. UiFakes
 * records message boxes and answers dialogs through onDialog. PrintHook installs its print hook in
 * its constructor and clears it in its destructor, so each test creates it before clicking and it
 * is gone when the test ends.
 */
#include "media/Placeholders.h"
#include "platform/PrintSeam.h"
#include "platform/ProgramFolder.h"
#include "print/PrintHook.h"
#include "print/TfrmAnteprimaScheda.h"
#include "print/TfrmStampaScheda.h"
#include "print/WorkOrderSheet.h"
#include "report/ReportOutput.h"
#include "support/PdfOutput.h"
#include "support/TempProgramFolder.h"
#include "support/UiFakes.h"
#include "ui/PictureFrame.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// A window with the controls a print window reads, named as the work-order window names them.
struct Owner {
    QWidget window;
    // Created with `window` as their Qt parent, so the window deletes them; the pointers are kept
    // only so tests can set pictures.
    PictureFrame* photoA;
    PictureFrame* photoB;

    Owner() {
        window.setObjectName(QStringLiteral("frmInterventi"));
        for (const auto& field : WorkOrderSheet::fields()) {
            const QString name = QLatin1StringView(field.name);
            // txtInterventi is the one field given a QPlainTextEdit, so the interventions text can
            // hold line breaks; every other field gets a QLineEdit.
            QWidget* control = name == QLatin1StringView("txtInterventi")
                                   ? static_cast<QWidget*>(new QPlainTextEdit(&window))
                                   : new QLineEdit(&window);
            control->setObjectName(name);
        }
        // Only imgFoto receives a picture in the tests below; imgFoto02 stays empty.
        photoA = new PictureFrame(&window);
        photoA->setObjectName(QStringLiteral("imgFoto"));
        photoB = new PictureFrame(&window);
        photoB->setObjectName(QStringLiteral("imgFoto02"));
        window.resize(1016, 713);
    }

    // Tries a QPlainTextEdit of that name first and then a QLineEdit, so `name` must be one of the
    // controls built in the constructor.
    void set(const char* name, const QString& text) {
        if (auto* memo = window.findChild<QPlainTextEdit*>(QLatin1StringView(name)))
            memo->setPlainText(text);
        else
            window.findChild<QLineEdit*>(QLatin1StringView(name))->setText(text);
    }
};

} // namespace

// Both windows share one fixed 364 x 287 layout with identical button places; only the caption,
// the print button's text and the explanation picture's rectangle differ, and those are the
// columns of the Case table.
TEST(SheetPrintWindows, CaptionsButtonsAndLayout) {
    Owner owner;
    TfrmStampaScheda print(&owner.window);
    TfrmAnteprimaScheda preview(&owner.window);
    struct Case {
        SheetPrintWindow* window;
        const char* caption;
        const char* button;
        QRect picture;
    };
    const Case cases[] = {
        {&print, " Stampa documento", "Stampa", {22, 26, 317, 198}},
        {&preview, " Anteprima di stampa", "Mostra anteprima", {22, 28, 319, 191}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(c.window->windowTitle(), QLatin1StringView(c.caption));
        EXPECT_EQ(c.window->btnStampa->text(), QLatin1StringView(c.button));
        EXPECT_EQ(c.window->btnAnnulla->text(), QStringLiteral("Annulla"));
        EXPECT_EQ(c.window->size(), QSize(364, 287));
        // Equal minimum and maximum sizes keep the window from being resized.
        EXPECT_EQ(c.window->minimumSize(), c.window->maximumSize());
        EXPECT_FALSE(c.window->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(c.window->btnAnnulla->geometry(), QRect(18, 243, 145, 28));
        EXPECT_EQ(c.window->btnStampa->geometry(), QRect(200, 243, 145, 28));
        EXPECT_EQ(c.window->btnStampa->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(c.window->panSfondo->geometry(), QRect(18, 18, 326, 215));
        EXPECT_EQ(c.window->imgSpiegazione->geometry(), c.picture);
        EXPECT_FALSE(c.window->imgLogo->isVisible());
    }
}

// The first window is built and destroyed inside its own scope, so the second window, of the other
// class, has to read Logo.bmp from the folder again. Once the file holds bytes that are not an
// image, both imgLogo and imgTemp show Placeholders::euroLogo().
TEST(SheetPrintWindows, LogoIsReloadedAtEveryOpening) {
    TempProgramFolder folder;
    Owner owner;
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkRed);
    ASSERT_TRUE(logo.save(folder.file(QStringLiteral("Logo.bmp"))));
    {
        TfrmStampaScheda window(&owner.window);
        window.show();
        // The loaded bitmap is converted to RGB32, the format the saved image was made in, so the
        // comparison is of pixels only.
        EXPECT_EQ(window.imgLogo->picture().convertToFormat(QImage::Format_RGB32), logo);
    }
    // The valid bitmap is removed and replaced with text that no image reader accepts.
    QFile::remove(folder.file(QStringLiteral("Logo.bmp")));
    folder.writeFile(QStringLiteral("Logo.bmp"), "not a picture");
    TfrmAnteprimaScheda window(&owner.window);
    window.show();
    EXPECT_EQ(window.imgLogo->picture(), Placeholders::euroLogo());
    EXPECT_EQ(window.imgTemp->picture(), Placeholders::euroLogo());
}

// The texts typed into the owner's controls, never saved, are what reaches the PDF: the number,
// the client, both lines of the memo, and a footer that shows the sheet runs to two pages with
// only one photo set.
TEST(SheetPrintWindows, StampaPrintsTheOwnersUnsavedTextsAndCloses) {
    TempProgramFolder folder;
    UiFakes fakes;
    PrintHook printer;
    // With a file named, the hook paints each job into that PDF, and pdfText then reads back what
    // the printer would receive.
    printer.pdf = folder.file(QStringLiteral("printed.pdf"));
    Owner owner;
    owner.set("txtNumScheda", QStringLiteral("  88  "));
    owner.set("txtCliente", QStringLiteral("Rossi Anna"));
    owner.set("txtInterventi", QStringLiteral("Lucidatura\nCambio specchietto [SX]"));
    owner.photoA->setPicture(Placeholders::damagedCarSide());

    TfrmStampaScheda window(&owner.window);
    window.show();
    window.btnStampa->click();

    EXPECT_EQ(printer.calls, 1);
    EXPECT_TRUE(fakes.messages.empty());
    // A print that succeeds also closes the window.
    EXPECT_FALSE(window.isVisible());
    const QString text = pdfText(printer.pdf);
    for (const char* expected :
         {"NUMERO", "88", "Rossi Anna", "Lucidatura", "Cambio specchietto [SX]", "Pagina 2 di 2"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

// Deleting txtTotale leaves the sheet short of a field. Each window must then show its own warning
// as the only message, never reach the print hook and close. A fresh UiFakes, PrintHook and Owner
// are built for each case so counts do not carry over.
TEST(SheetPrintWindows, FailuresShowTheWindowsWarningAndClose) {
    struct Case {
        bool preview;
        const char* message;
    };
    const Case cases[] = {
        {false, "Attenzione: la stampa non è andata a buon fine."},
        {true, "Attenzione: la visualizzazione dell'anteprima di stampa non è andata a buon fine."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        UiFakes fakes;
        PrintHook printer;
        Owner owner;
        delete owner.window.findChild<QLineEdit*>(QStringLiteral("txtTotale"));
        // Held through the SheetPrintWindow base so both cases run the same checks. Declared after
        // `owner`, it is destroyed first, while the window it was opened on still exists.
        std::unique_ptr<SheetPrintWindow> window;
        if (c.preview)
            window = std::make_unique<TfrmAnteprimaScheda>(&owner.window);
        else
            window = std::make_unique<TfrmStampaScheda>(&owner.window);
        window->show();
        window->btnStampa->click();
        ASSERT_EQ(fakes.messages.size(), 1u);
        EXPECT_EQ(fakes.messages[0].kind, MessageKind::Warning);
        EXPECT_EQ(fakes.messages[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(printer.calls, 0);
        EXPECT_FALSE(window->isVisible());
    }
}

// The test only makes sense where PrintSeam reports no printer, so it skips elsewhere. No
// PrintHook is installed, so the click takes the real route and must produce
// report::noPrinterMessage() as its only message.
TEST(SheetPrintWindows, WithoutPrinterTheUserIsToldSoInsteadOfNothingPrinting) {
    if (PrintSeam::printerInstalled())
        GTEST_SKIP() << "this machine has a printer";
    UiFakes fakes;
    Owner owner;
    TfrmStampaScheda window(&owner.window);
    window.show();
    window.btnStampa->click();
    EXPECT_EQ(fakes.onlyMessage(), report::noPrinterMessage());
}

// Two ways of not printing. The hook answering Cancelled is still one call and closes the window.
// Annulla never reaches the hook, so the count stays at 1, and it leaves the dialog Rejected.
// Neither shows a message.
TEST(SheetPrintWindows, CancellingThePrintDialogOrAnnullaPrintsNothingAndSaysNothing) {
    UiFakes fakes;
    PrintHook printer;
    printer.answer = PrintSeam::Result::Cancelled;
    Owner owner;
    TfrmStampaScheda cancelled(&owner.window);
    cancelled.show();
    cancelled.btnStampa->click();
    EXPECT_EQ(printer.calls, 1);
    EXPECT_FALSE(cancelled.isVisible());

    TfrmStampaScheda annulla(&owner.window);
    annulla.show();
    annulla.btnAnnulla->click();
    EXPECT_EQ(printer.calls, 1);
    EXPECT_EQ(annulla.result(), QDialog::Rejected);
    EXPECT_TRUE(fakes.messages.empty());
}

TEST(SheetPrintWindows, PreviewShowsBothPagesAtFullSizeWithFiveCommands) {
    UiFakes fakes;
    PrintHook printer;
    int previews = 0;
    // Runs when the window opens its preview. It checks the title, two pages at zoom 1.0, the five
    // toolbar actions in order, and that the frame fits the screen's available area. It then
    // triggers actStampa, which must reach the print hook exactly once, and actChiudi, which ends
    // the dialog.
    fakes.onDialog = [&](QDialog& dialog) {
        ++previews;
        EXPECT_EQ(dialog.windowTitle(), WorkOrderSheet::reportName);
        auto* pages = dialog.findChild<QPrintPreviewWidget*>();
        EXPECT_NE(pages, nullptr);
        if (pages) {
            EXPECT_EQ(pages->pageCount(), 2);
            EXPECT_DOUBLE_EQ(pages->zoomFactor(), 1.0);
        }
        QStringList actions;
        for (QAction* action : dialog.findChild<QToolBar*>()->actions())
            actions << action->text();
        EXPECT_EQ(actions,
                  QStringList({QStringLiteral("Stampa"), QStringLiteral("Zoom +"), QStringLiteral("Zoom -"),
                               QStringLiteral("Schermo intero"), QStringLiteral("Chiudi")}));
        // It fits the screen's free area, title bar included, however small the screen.
        const QRect free = dialog.screen()->availableGeometry();
        const QRect frame = dialog.frameGeometry();
        EXPECT_TRUE(free.contains(frame)) << frame.x() << ',' << frame.y() << ' ' << frame.width() << 'x'
                                          << frame.height() << " on " << free.width() << 'x' << free.height();
        // Printing from the preview goes to the printer; closing ends the preview.
        dialog.findChild<QAction*>(QStringLiteral("actStampa"))->trigger();
        dialog.findChild<QAction*>(QStringLiteral("actChiudi"))->trigger();
        // Passed back to UiFakes as the outcome of the dialog that actChiudi ended.
        return dialog.result();
    };
    Owner owner;
    TfrmAnteprimaScheda window(&owner.window);
    window.show();
    window.btnStampa->click();
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(printer.calls, 1);
    EXPECT_TRUE(fakes.messages.empty());
    EXPECT_FALSE(window.isVisible());
}
