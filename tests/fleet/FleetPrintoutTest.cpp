/*
 * Checks that the fleet window's Anteprima and Stampa each open a SheetPrintWindow whose button
 * previews or prints the unsaved sheet. The dialog hook clicks Stampa in each print window, counts
 * the pages of a preview and rejects it. PrintHook sends the printing to a PDF, whose text is read
 * back.
 */
#include "FleetFixture.h"

#include "print/PrintHook.h"
#include "print/SheetPrintWindow.h"
#include "print/VehicleSheet.h"

#include <QPushButton>

// Anteprima and Stampa open their small window; its button previews or prints the sheet as the
// window shows it, unsaved.
TEST_F(FleetTest, AnteprimaAndStampaOpenTheirWindowsAndOutputTheSheetOnScreen) {
    fillRequired();
    PrintHook printer;
    printer.pdf = folder.file(QStringLiteral("printed.pdf"));
    QStringList windows;
    std::vector<int> previewPages;
    // Runs for every modal dialog. Returning result() hands back each dialog's outcome after its
    // button has been clicked or the dialog rejected.
    ui.onDialog = [&](QDialog& dialog) {
        if (auto* printWindow = qobject_cast<SheetPrintWindow*>(&dialog)) {
            windows << printWindow->windowTitle();
            printWindow->btnStampa->click();
        } else if (const auto* pages = dialog.findChild<QPrintPreviewWidget*>()) {
            previewPages.push_back(pages->pageCount());
            dialog.reject();
        }
        return dialog.result();
    };

    click(window->cmdAnteprima);
    click(window->cmdStampa);

    EXPECT_EQ(windows,
              QStringList({QStringLiteral(" Anteprima di stampa"), QStringLiteral(" Stampa documento")}));
    // One preview of one page comes from Anteprima, and one print call, which writes the PDF,
    // comes from Stampa.
    EXPECT_EQ(previewPages, std::vector<int>{1});
    EXPECT_EQ(printer.calls, 1);
    const QString text = pdfText(printer.pdf);
    for (const char* expected : {"SCHEDA VEICOLO", "Autovettura", "Panda", "AB123CD"})
        EXPECT_TRUE(text.contains(QLatin1StringView(expected))) << expected;
    EXPECT_TRUE(ui.messages.empty());
}
