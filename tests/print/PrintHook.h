#pragma once

#include "platform/PrintSeam.h"
#include "support/PdfOutput.h"
#include "support/UiFakes.h"

#include <QPrintPreviewWidget>
#include <utility>
#include <vector>

#include <QLineEdit>
#include <QWidget>

// Stands for the print dialog and the printer for one test: counts the jobs, answers as told, and
// paints each job into the PDF file `pdf` when one is named, as the printer would receive it.
struct PrintHook {
    int calls = 0;
    PrintSeam::Result answer = PrintSeam::Result::Printed;
    QString pdf;

    PrintHook() {
        PrintSeam::setPrintHook([this](const PrintSeam::Job& job) {
            ++calls;
            if (!pdf.isEmpty())
                paintToPdf(job, pdf);
            return answer;
        });
    }
    ~PrintHook() { PrintSeam::setPrintHook({}); }
};

// What the preview windows showed: their titles and page counts, in order. Each is closed at once.
struct PreviewWatch {
    std::vector<std::pair<QString, int>> shown;

    explicit PreviewWatch(UiFakes& fakes) {
        fakes.onDialog = [this](QDialog& dialog) {
            const auto* pages = dialog.findChild<QPrintPreviewWidget*>();
            shown.emplace_back(dialog.windowTitle(), pages ? pages->pageCount() : 0);
            return int(QDialog::Rejected);
        };
    }
};

// An edit box in `window` for every field a printout reads, named as the owner window names it.
template <class Fields> void addNamedEdits(QWidget& window, const Fields& fields) {
    for (const auto& field : fields)
        (new QLineEdit(&window))->setObjectName(QLatin1StringView(field.name));
}
