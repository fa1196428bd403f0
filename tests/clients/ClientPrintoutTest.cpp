/*
 * Tests that the preview, print and PDF buttons of the client window use the unsaved sheet on
 * screen. PrintHook records printer calls and sends them to a PDF.
 */
#include "ClientFixture.h"

#include "print/ClientSheet.h"
#include "print/ClientSheetOutput.h"
#include "print/PrintHook.h"

// Anteprima, Stampa and Crea PDF take the sheet as the window shows it, unsaved.
TEST_F(ClientTest, AnteprimaStampaAndCreaPdfTakeTheSheetOnScreen) {
    window->txtCognome->setText(QStringLiteral("Rossi"));
    window->txtNome->setText(QStringLiteral("Anna"));
    PrintHook printer;
    printer.pdf = folder.file(QStringLiteral("printed.pdf"));
    PreviewWatch previews(ui);

    click(window->cmdAnteprima);
    EXPECT_EQ(previews.shown, (std::vector<std::pair<QString, int>>{{ClientSheet::reportName, 1}}));
    click(window->cmdStampa);
    EXPECT_EQ(printer.calls, 1);
    EXPECT_TRUE(pdfText(printer.pdf).contains(QStringLiteral("Rossi Anna")));

    // Answering No to the question after the PDF is made leaves ui.opened empty. The PDF still
    // exists as Cliente.pdf in the program folder.
    ui.answers = {QMessageBox::No};
    click(window->cmdPDF);
    EXPECT_EQ(ui.onlyMessage(), ClientSheetOutput::pdfDoneQuestion());
    EXPECT_TRUE(ui.opened.isEmpty());
    EXPECT_TRUE(pdfText(folder.file(QStringLiteral("Cliente.pdf"))).contains(QStringLiteral("Rossi Anna")));
}
