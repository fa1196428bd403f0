#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// A list window's Stampa: the lines as the list shows them, laid out by SummaryListSheet and printed
// now through the print dialog.
namespace SummaryListPrint {

// A failure (no printer, a printer that refuses the document) is told in a warning; a closed print
// dialog is not a failure.
void print(QWidget* window, const QString& reportName, const QString& title, const QStringList& lines);

QString failureMessage();

} // namespace SummaryListPrint
