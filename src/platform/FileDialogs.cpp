/*
 * Each dialog function first checks for an installed hook. If there is one, it answers with what
 * the hook returns for a Request of its mode; otherwise it runs the matching static QFileDialog
 * call, whose empty result means cancelled.
 */
#include "platform/FileDialogs.h"

#include <QFileDialog>

namespace {
// A function-local static that stays empty until setHook, so real dialogs are shown by default;
// setting an empty function brings them back.
FileDialogs::Hook& hook() {
    static FileDialogs::Hook value;
    return value;
}
} // namespace

namespace FileDialogs {

QString openFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter) {
    if (hook())
        return hook()({Mode::Open, title, folder, filter});
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

QString saveFile(QWidget* parent, const QString& title, const QString& proposedPath, const QString& filter) {
    if (hook())
        return hook()({Mode::Save, title, proposedPath, filter});
    return QFileDialog::getSaveFileName(parent, title, proposedPath, filter);
}

QString chooseFolder(QWidget* parent, const QString& title, const QString& folder) {
    // Folders take no filter, so the request carries an empty one.
    if (hook())
        return hook()({Mode::Folder, title, folder, {}});
    return QFileDialog::getExistingDirectory(parent, title, folder);
}

void setHook(Hook h) {
    hook() = std::move(h);
}

} // namespace FileDialogs
