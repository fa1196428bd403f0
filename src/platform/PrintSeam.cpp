#include "platform/PrintSeam.h"

#include "platform/ModalRunner.h"

#include <QAction>
#include <QDialog>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace PrintSeam {

namespace {

PrintHook& hook() {
    static PrintHook value;
    return value;
}

QPrinterInfo chosenPrinter() {
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
        if (!all.isEmpty())
            info = all.front();
    }
    return info;
}

// The title bar and borders the desktop draws round a window, as far as they are known yet.
QMargins frameOf(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    const QMargins known(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    // Before the desktop has framed the window: room for a usual title bar and borders.
    return known.isNull() ? QMargins(8, 40, 8, 8) : known;
}

// Makes the window, frame included, lie inside the screen's free area, smaller if need be.
void keepOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    const QMargins frame = frameOf(window);
    const QRect room = free.marginsRemoved(frame);
    window.resize(window.size().boundedTo(room.size()));
    const QRect inner = window.geometry();
    window.move(std::clamp(inner.x(), room.left(), room.right() - inner.width() + 1) - frame.left(),
                std::clamp(inner.y(), room.top(), room.bottom() - inner.height() + 1) - frame.top());
}

// The preview: the engine's pages at their real size, and only the commands a user needs to look
// and print. The pages cannot be edited.
class PreviewDialog : public QDialog {
public:
    PreviewDialog(QWidget* parent, const Job& job)
        : QDialog(parent)
        , m_job(job)
        , m_printer(QPrinter::HighResolution) {
        setObjectName(QStringLiteral("frmAnteprima"));
        setWindowTitle(job.name);
        setWindowFlag(Qt::WindowMaximizeButtonHint);
        m_printer.setPageLayout(job.firstPage);
        m_printer.setFullPage(true);

        auto* toolbar = new QToolBar(this);
        toolbar->setObjectName(QStringLiteral("tlbAnteprima"));
        m_preview = new QPrintPreviewWidget(&m_printer, this);
        m_preview->setObjectName(QStringLiteral("prvPagine"));
        m_preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
        m_preview->setZoomFactor(1.0);

        addAction(toolbar, QStringLiteral("actStampa"), QStringLiteral("Stampa"),
                  [this] { printFromPreview(); });
        addAction(toolbar, QStringLiteral("actZoomPiu"), QStringLiteral("Zoom +"),
                  [this] { m_preview->zoomIn(); });
        addAction(toolbar, QStringLiteral("actZoomMeno"), QStringLiteral("Zoom -"),
                  [this] { m_preview->zoomOut(); });
        QAction* full =
            addAction(toolbar, QStringLiteral("actSchermoIntero"), QStringLiteral("Schermo intero"),
                      [this] { isFullScreen() ? showNormal() : showFullScreen(); });
        full->setCheckable(true);
        addAction(toolbar, QStringLiteral("actChiudi"), QStringLiteral("Chiudi"), [this] { reject(); });

        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(toolbar);
        layout->addWidget(m_preview, 1);
        // As tall as a page at 100 % where the screen allows it (see showEvent).
        resize(900, 1000);

        connect(m_preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
            // An exception must not cross the toolkit's signal delivery: keep it for the caller.
            try {
                m_job.paint(*printer);
            } catch (...) {
                m_failure = std::current_exception();
            }
        });
    }

    // Lays the pages out now, so a failure is known before the window opens.
    void build() {
        m_preview->updatePreview();
        rethrow();
    }

    void rethrow() {
        if (m_failure)
            std::rethrow_exception(std::exchange(m_failure, nullptr));
    }

protected:
    // A 768-pixel screen gets a preview that fits, title bar included; the page scrolls inside it.
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        keepOnScreen(*this);
    }

private:
    QAction* addAction(QToolBar* toolbar, const QString& name, const QString& text,
                       std::function<void()> run) {
        QAction* action = toolbar->addAction(text);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
        return action;
    }

    void printFromPreview() {
        try {
            print(this, m_job);
        } catch (...) {
            m_failure = std::current_exception();
            reject();
        }
    }

    Job m_job;
    QPrinter m_printer;
    QPrintPreviewWidget* m_preview = nullptr;
    std::exception_ptr m_failure;
};

} // namespace

bool printerInstalled() {
    return !chosenPrinter().isNull();
}

Result print(QWidget* parent, const Job& job) {
    if (hook())
        return hook()(job);

    const QPrinterInfo info = chosenPrinter();
    if (info.isNull())
        throw NoPrinter();
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat)
        throw PrintError("the printer cannot be used");
    printer.setDocName(job.name);
    printer.setPageLayout(job.firstPage);
    printer.setCopyCount(1);
    printer.setPrintRange(QPrinter::AllPages);

    QPrintDialog dialog(&printer, parent);
    if (ModalRunner::exec(dialog) != QDialog::Accepted)
        return Result::Cancelled;
    job.paint(printer);
    if (printer.printerState() == QPrinter::Error)
        throw PrintError("the printer reported an error");
    return Result::Printed;
}

void preview(QWidget* parent, const Job& job) {
    PreviewDialog dialog(parent, job);
    dialog.build();
    ModalRunner::exec(dialog);
    dialog.rethrow();
}

void setPrintHook(PrintHook h) {
    hook() = std::move(h);
}

} // namespace PrintSeam
