/*
 * Checks the two vehicle-sheet windows, TfrmStampaAutomezzo and TfrmAnteprimaAutomezzo, opened on
 * a fleet owner window whose line edits and photo frame carry the names VehicleSheet reads. open()
 * builds either window and shows it, so a test gets a window that has already taken its picture.
 * The tests then click btnStampa and check the window texts, the warning and closing on failure,
 * the printed PDF's text and photo pixels, the preview's page count and the no-printer message.
 */
#include "media/Placeholders.h"
#include "print/PrintHook.h"
#include "print/TfrmAnteprimaAutomezzo.h"
#include "print/TfrmStampaAutomezzo.h"
#include "print/VehicleSheet.h"
#include "report/ReportOutput.h"
#include "support/TempProgramFolder.h"
#include "support/UiFakes.h"
#include "ui/PictureFrame.h"

#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// A window with the controls the vehicle sheet reads, named as the fleet window names them.
struct FleetOwner {
    QWidget window;
    PictureFrame* photo;

    FleetOwner() {
        window.setObjectName(QStringLiteral("frmAutoparco"));
        // Every field becomes a QLineEdit, so set() only has to look for line edits.
        addNamedEdits(window, VehicleSheet::fields());
        photo = new PictureFrame(&window);
        photo->setObjectName(QStringLiteral("imgFoto"));
        window.resize(1016, 713);
    }

    void set(const char* name, const QString& text) {
        window.findChild<QLineEdit*>(QLatin1StringView(name))->setText(text);
    }
};

// Returned through the SheetPrintWindow base so a test can run one body for both windows. show()
// comes before returning because a window is expected to hold its picture as soon as it is open.
std::unique_ptr<SheetPrintWindow> open(bool preview, QWidget* owner) {
    std::unique_ptr<SheetPrintWindow> window;
    if (preview)
        window = std::make_unique<TfrmAnteprimaAutomezzo>(owner);
    else
        window = std::make_unique<TfrmStampaAutomezzo>(owner);
    window->show();
    return window;
}

} // namespace

// Texts, buttons, picture place and failure message of both windows; a failure (here a control the
// owner lacks) shows the window's warning, prints nothing and closes the window.
TEST(VehiclePrintWindows, TextsButtonsAndFailureMessage) {
    struct Case {
        bool preview;
        const char* caption;
        const char* button;
        QRect picture;
        const char* failure;
    };
    // The failure texts are compared exactly, including their "\n\r\n\r" separators before the
    // advice about the photo size.
    const Case cases[] = {
        {false,
         " Stampa documento",
         "Stampa",
         {22, 26, 317, 198},
         "Attenzione: la stampa del documento non è andata a buon fine.\n\r\n\r"
         "Si consiglia di ridurre le dimensioni della foto."},
        {true,
         " Anteprima di stampa",
         "Mostra anteprima",
         {21, 30, 320, 186},
         "Attenzione: la visualizzazione dell'anteprima di stampa del documento non è andata a buon "
         "fine.\n\r\n\rSi consiglia di ridurre le dimensioni della foto."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        UiFakes fakes;
        PrintHook printer;
        FleetOwner owner;
        const auto window = open(c.preview, &owner.window);
        EXPECT_EQ(window->windowTitle(), QLatin1StringView(c.caption));
        EXPECT_EQ(window->btnStampa->text(), QString::fromUtf8(c.button));
        EXPECT_EQ(window->btnAnnulla->text(), QStringLiteral("Annulla"));
        EXPECT_EQ(window->size(), QSize(364, 287));
        EXPECT_EQ(window->imgSpiegazione->geometry(), c.picture);
        EXPECT_EQ(window->btnStampa->geometry(), QRect(200, 243, 145, 28));

        // Removed only after the window has opened and its texts are checked. The click must then
        // fail: one warning, no print job and a closed window.
        delete owner.window.findChild<QLineEdit*>(QStringLiteral("txtScadBollo"));
        window->btnStampa->click();
        ASSERT_EQ(fakes.messages.size(), 1u);
        EXPECT_EQ(fakes.messages[0].kind, MessageKind::Warning);
        EXPECT_EQ(fakes.messages[0].text, QString::fromUtf8(c.failure));
        EXPECT_EQ(printer.calls, 0);
        EXPECT_FALSE(window->isVisible());
    }
}

// Stampa prints the one page as the fleet window shows it, unsaved texts trimmed and the photo taken
// when the window opened, across the top.
TEST(VehiclePrintWindows, StampaPrintsTheOwnersTextsAndPhoto) {
    TempProgramFolder folder;
    UiFakes fakes;
    PrintHook printer;
    printer.pdf = folder.file(QStringLiteral("printed.pdf"));
    FleetOwner owner;
    // The plate is padded with spaces; the PDF must contain AB123CD.
    owner.set("txtTarga", QStringLiteral("  AB123CD "));
    owner.set("txtAutista", QStringLiteral("Niccolò Rossi"));
    owner.set("txtPolizza", QStringLiteral("POL-77 [A]"));
    QImage photo(400, 100, QImage::Format_RGB32);
    photo.fill(Qt::red);
    owner.photo->setPicture(photo);

    const auto window = open(false, &owner.window);
    // imgLogo already holds the owner's photo before any click, so the photo is taken when the
    // window opens.
    EXPECT_EQ(window->imgLogo->picture().convertToFormat(QImage::Format_RGB32), photo);
    window->btnStampa->click();

    EXPECT_EQ(printer.calls, 1);
    EXPECT_TRUE(fakes.messages.empty());
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(pdfInfo(printer.pdf).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    const QString text = pdfText(printer.pdf);
    for (const char* expected : {"SCHEDA VEICOLO", "TARGA", "AB123CD", "Niccolò Rossi", "POL-77 [A]"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // The photo is centred in its box, 11 mm under the top margin, 188 x 87 mm.
    const QImage page = pdfPage(printer.pdf, 1, 50);
    ASSERT_FALSE(page.isNull());
    // Pixels per millimetre in a page rendered at 50 dpi.
    const double dots = 50 / 25.4;
    // 105 mm across is 10 + 1 + 188 / 2, the box's centre and the middle of the 210 mm A4 width.
    // 64.5 mm down is 10 + 11 + 87 / 2. The 4:1 photo covers that point, so it must be red.
    const QColor centre = page.pixelColor(qRound(105 * dots), qRound(64.5 * dots));
    // The colour is checked with a tolerance rather than as exact red.
    EXPECT_TRUE(centre.red() > 240 && centre.green() < 16 && centre.blue() < 16)
        << centre.name().toStdString();
}

// A fleet window without a photo prints the default picture.
TEST(VehiclePrintWindows, WithoutAPhotoTheDefaultPicturePrints) {
    FleetOwner owner;
    const auto window = open(true, &owner.window);
    // The empty frame yields the placeholder in imgLogo.
    EXPECT_EQ(window->imgLogo->picture(), Placeholders::euroLogo());
}

TEST(VehiclePrintWindows, PreviewShowsTheOnePage) {
    UiFakes fakes;
    PreviewWatch previews(fakes);
    FleetOwner owner;
    const auto window = open(true, &owner.window);
    window->btnStampa->click();
    // Exactly one preview opened, titled VehicleSheet::reportName and one page long; PreviewWatch
    // has already rejected it.
    EXPECT_EQ(previews.shown, (std::vector<std::pair<QString, int>>{{VehicleSheet::reportName, 1}}));
    EXPECT_TRUE(fakes.messages.empty());
    EXPECT_FALSE(window->isVisible());
}

TEST(VehiclePrintWindows, WithoutPrinterTheUserIsToldSo) {
    // Skipped wherever a printer exists. With no PrintHook, the only message must be
    // report::noPrinterMessage().
    if (PrintSeam::printerInstalled())
        GTEST_SKIP() << "this machine has a printer";
    UiFakes fakes;
    FleetOwner owner;
    const auto window = open(false, &owner.window);
    window->btnStampa->click();
    EXPECT_EQ(fakes.onlyMessage(), report::noPrinterMessage());
}
