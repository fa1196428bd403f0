#pragma once

#include <QString>
#include <functional>

class QWidget;

// Open and save file dialogs. Tests install a hook that answers with a path (or an empty text for
// a cancelled dialog) instead of showing a dialog.
namespace FileDialogs {

enum class Mode { Open, Save, Folder };

struct Request {
    Mode mode;
    QString title;
    QString proposed; // folder (open, folder) or proposed file path (save)
    QString filter;   // Qt filter syntax: "Immagini JPEG (*.jpg *.jpeg);;Bitmap (*.bmp)"
};

using Hook = std::function<QString(const Request&)>;

// The chosen file's path; empty when the user cancelled.
QString openFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter);

// The chosen file's path; empty when the user cancelled. Asks before overwriting an existing file.
QString saveFile(QWidget* parent, const QString& title, const QString& proposedPath, const QString& filter);

// The chosen folder's path; empty when the user cancelled.
QString chooseFolder(QWidget* parent, const QString& title, const QString& folder);

void setHook(Hook hook);

} // namespace FileDialogs
