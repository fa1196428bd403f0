#include "ui/ArchiveGuard.h"

#include "archive/FileLock.h"
#include "archive/StorageError.h"

#include <QApplication>
#include <QLabel>
#include <QLoggingCategory>
#include <QPointer>

#include <exception>
#include <memory>

// The user sees one message for every failure; the log keeps the cause, so that a damaged or
// unreachable file can be told from a fault of the program when a user reports the message.
Q_LOGGING_CATEGORY(lcArchive, "torvale.archive")

namespace ArchiveGuard {

namespace {

// While another copy of the program writes into the archive, the command waits for it: a small
// notice over the window says so, and the windows keep painting (the user's clicks and keys wait).
FileLock::WaitHandler waitNotice(QWidget* parent) {
    auto notice = std::make_shared<QPointer<QLabel>>();
    return [parent, notice](FileLock::Wait wait) {
        switch (wait) {
        case FileLock::Wait::Started: {
            QWidget* over = parent ? parent->window() : QApplication::activeWindow();
            auto* label = new QLabel(QStringLiteral("Attendere: un'altra copia del programma sta scrivendo "
                                                    "nell'archivio."),
                                     over, Qt::Dialog | Qt::FramelessWindowHint);
            label->setObjectName(QStringLiteral("frmAttesa"));
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
            label->setMargin(16);
            label->setAttribute(Qt::WA_DeleteOnClose);
            label->adjustSize();
            if (over)
                label->move(over->geometry().center() - label->rect().center());
            label->show();
            *notice = label;
            QApplication::setOverrideCursor(Qt::WaitCursor);
            break;
        }
        case FileLock::Wait::Waiting:
            break;
        case FileLock::Wait::Finished:
            delete notice->data();
            QApplication::restoreOverrideCursor();
            return;
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}

bool attempt(QWidget* parent, const std::function<void()>& work) {
    const FileLock::WaitScope scope(waitNotice(parent));
    try {
        work();
        return true;
    } catch (const StorageError& e) {
        qCWarning(lcArchive, "Accesso ai file del programma non riuscito: %s", e.what());
        return false;
    } catch (const std::exception& e) {
        // Every failure counts, whatever threw it: a bad position label, a missing control, a disk.
        qCWarning(lcArchive, "Comando interrotto da un errore del programma: %s", e.what());
        return false;
    }
}

} // namespace

QString accessMessage() {
    return QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                          "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                          "installazione del programma.");
}

bool runSilently(const std::function<void()>& work) {
    return attempt(nullptr, work);
}

bool run(QWidget* parent, MessageKind kind, const std::function<void()>& work) {
    if (attempt(parent, work))
        return true;
    Messages::show(parent, kind, accessMessage());
    return false;
}

} // namespace ArchiveGuard
