#pragma once

#include <QString>

class QWidget;

// The client window's Anteprima, Stampa and Crea PDF: the client sheet as the window shows it, saved
// or not, printed now. They have no window of their own. A failure is told in a warning and changes
// nothing on disk; a closed print dialog is not a failure.
namespace ClientSheetOutput {

void print(QWidget* window);
void preview(QWidget* window);

// Writes Cliente.pdf in the program folder (the previous one stays whole when that fails), then
// offers to open it with the desktop's default handler.
void exportPdf(QWidget* window);

QString printFailure();
QString previewFailure();
QString pdfDoneQuestion();

} // namespace ClientSheetOutput
