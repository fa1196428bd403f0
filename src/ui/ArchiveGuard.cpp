#include "ui/ArchiveGuard.h"

#include <exception>

namespace ArchiveGuard {

QString accessMessage() {
    return QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                          "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                          "installazione del programma.");
}

bool runSilently(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception&) {
        // Every failure counts, whatever threw it: a bad position label, a missing control, a disk.
        return false;
    }
}

bool run(QWidget* parent, MessageKind kind, const std::function<void()>& work) {
    if (runSilently(work))
        return true;
    Messages::show(parent, kind, accessMessage());
    return false;
}

} // namespace ArchiveGuard
