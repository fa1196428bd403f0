/*
 * Prints a list window's lines. The sheet layout for the report name is filled with the title, the
 * lines and the current time, prepared, and sent to print. Any std::exception along the way
 * becomes a warning instead.
 */
#include "lists/SummaryListPrint.h"

#include "platform/Clock.h"
#include "platform/Messages.h"
#include "print/SummaryListSheet.h"
#include "report/ReportLayout.h"
#include "report/ReportOutput.h"

#include <exception>

namespace SummaryListPrint {

QString failureMessage() {
    return QStringLiteral("Attenzione: la stampa non è andata a buon fine.");
}

void print(QWidget* window, const QString& reportName, const QString& title, const QStringList& lines) {
    try {
        const std::unique_ptr<report::Report> list = SummaryListSheet::layout(reportName);
        SummaryListSheet::fill(*list, title, lines, Clock::now());
        report::print(window, reportName, report::prepare(*list));
    } catch (const std::exception& e) {
        // Printing nothing without a word would look like success.
        Messages::show(window, MessageKind::Warning, report::failureMessage(e, failureMessage()));
    }
}

} // namespace SummaryListPrint
