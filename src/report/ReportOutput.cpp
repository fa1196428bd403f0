/*
 * Wraps prepared pages in a print job for the platform print seam. The job carries the first
 * page's paper, with zero margins, as its starting layout, and a paint callback that renders every
 * page. Print and preview both go through that job.
 */
#include "report/ReportOutput.h"

#include "report/ReportRenderer.h"

#include <QPrinter>

namespace report {

PrintSeam::Job printJob(const QString& name, const std::vector<PreparedPage>& pages) {
    PrintSeam::Job job;
    job.name = name;
    if (!pages.empty())
        job.firstPage = QPageLayout(pages.front().pageSize, pages.front().orientation, QMarginsF(0, 0, 0, 0));
    // The pages are captured by value, so the job keeps its own copy after the caller's vector is
    // gone.
    job.paint = [pages](QPrinter& printer) {
        // Our coordinates start at the paper's corner; the description carries its own margins.
        printer.setFullPage(true);
        render(pages, printer);
    };
    return job;
}

PrintSeam::Result print(QWidget* parent, const QString& name, const std::vector<PreparedPage>& pages) {
    return PrintSeam::print(parent, printJob(name, pages));
}

void preview(QWidget* parent, const QString& name, const std::vector<PreparedPage>& pages) {
    PrintSeam::preview(parent, printJob(name, pages));
}

QString failureMessage(const std::exception& failure, const QString& message) {
    // Only a PrintSeam::NoPrinter failure gets the fixed no-printer text.
    return dynamic_cast<const PrintSeam::NoPrinter*>(&failure) ? noPrinterMessage() : message;
}

QString noPrinterMessage() {
    return QStringLiteral("Attenzione: nel sistema non è installata alcuna stampante, quindi non è "
                          "possibile stampare.\r\n\r\nInstallare una stampante e ripetere la stampa.");
}

} // namespace report
