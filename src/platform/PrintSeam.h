#pragma once

#include <QPageLayout>
#include <QString>
#include <functional>
#include <stdexcept>

class QPrinter;
class QWidget;

// The printer and the on-screen preview. Whatever is printed arrives as a paint function that draws
// every page onto the printer it is given; tests replace the printer with a hook.
namespace PrintSeam {

// No printer installed, or the printer refused the document.
class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The system has no printer at all: the user can mend that, so it is told apart.
class NoPrinter : public PrintError {
public:
    NoPrinter()
        : PrintError("no printer installed") {}
};

struct Job {
    QString name;          // the document's name in the print queue and the preview's title
    QPageLayout firstPage; // paper of the first page, shown in the print dialog
    std::function<void(QPrinter&)> paint;
};

enum class Result { Printed, Cancelled };

// Whether the system has a printer to print on.
bool printerInstalled();

// The print dialog, preset to the system's default printer, one copy, all pages; then the pages.
// Cancelled when the user closes the dialog. Throws NoPrinter when there is no printer (a printer
// object without one silently stays a PDF writer with no file, which would print nothing) and
// passes on whatever the paint function throws.
Result print(QWidget* parent, const Job& job);

// The modal preview at 100 % zoom; its toolbar holds only print, zoom in and out, full screen and
// close. Printing from it goes through print(). Throws what preparing or printing the pages threw.
void preview(QWidget* parent, const Job& job);

// Tests: a hook that stands for the printer dialog and the printer (an empty hook restores them).
using PrintHook = std::function<Result(const Job&)>;
void setPrintHook(PrintHook hook);

} // namespace PrintSeam
