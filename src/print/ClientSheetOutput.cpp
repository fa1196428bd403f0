/*
 * Runs the client window's three commands. Print and preview go through SheetPrintWindow::output,
 * which builds the sheet from the window's controls, lays it out, prints or previews it, and warns
 * on failure. exportPdf builds and writes the PDF inside its own try, then asks before opening the
 * file.
 */
#include "print/ClientSheetOutput.h"

#include "platform/Messages.h"
#include "platform/OpenURL.h"
#include "print/ClientSheet.h"
#include "print/OwnerSheets.h"
#include "print/SheetPrintWindow.h"

#include <QDir>

#include <exception>

namespace ClientSheetOutput {

namespace {

void output(QWidget* window, SheetPrintWindow::Output output, const QString& failure) {
    // The builder runs inside output()'s try, so a control missing from the window ends in the
    // warning with `failure`.
    SheetPrintWindow::output(
        window, output, ClientSheet::reportName, [window] { return OwnerSheets::client(window); }, failure);
}

} // namespace

QString printFailure() {
    return QStringLiteral("Attenzione: la stampa della scheda non è andata a buon fine.");
}

QString previewFailure() {
    return QStringLiteral("Attenzione: la visualizzazione dell'anteprima di stampa della scheda non è "
                          "andata a buon fine.");
}

QString pdfDoneQuestion() {
    return QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                          "Si vuole aprire il file?");
}

void print(QWidget* window) {
    output(window, SheetPrintWindow::Output::Print, printFailure());
}

void preview(QWidget* window) {
    output(window, SheetPrintWindow::Output::Preview, previewFailure());
}

void exportPdf(QWidget* window) {
    const QString path = ClientSheet::pdfPath();
    try {
        // Building and writing share one try, so a failed build is reported with the same PDF
        // message as a failed write.
        ClientSheet::writePdf(*OwnerSheets::client(window), path);
    } catch (const std::exception& e) {
        // Saying nothing would let the user hand on an old client's sheet as this one's.
        Messages::show(window, MessageKind::Warning,
                       ClientSheet::pdfFailureMessage(path, QString::fromUtf8(e.what())));
        return;
    }
    if (Messages::confirm(window, pdfDoneQuestion()))
        TMisc::Open(QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"'));
}

} // namespace ClientSheetOutput
