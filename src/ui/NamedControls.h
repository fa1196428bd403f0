#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <stdexcept>

class QLabel;

// How one window reaches another's controls without including its header: by objectName. Every
// hand-off between windows goes through here, so a renamed or missing control fails loudly (the
// command's guard reports it) instead of silently doing nothing.
namespace NamedControls {

// Thrown when the control is missing or cannot do what is asked of it.
class MissingControl : public std::runtime_error {
public:
    explicit MissingControl(const QString& name);
};

// The hidden label `lblMemory` of a dialog, in which its caller leaves the word that says who opened it
// ("clienti", "foto01", …) and so where the dialog's result goes.
QLabel* addCallerTag(QWidget* dialog);

// The descendant of `window` named `name`.
QWidget* find(const QWidget* window, const QString& name);

template <class T> T* find(const QWidget* window, const QString& name) {
    if (auto* control = qobject_cast<T*>(find(window, name)))
        return control;
    throw MissingControl(name);
}

// Text of an edit box, memo, label, button or combo box.
QString text(const QWidget* window, const QString& name);
// Sets it whole: an edit box's keyboard limit does not cut a text handed over by the program.
void setText(QWidget* window, const QString& name, const QString& text);

bool isChecked(const QWidget* window, const QString& name);
void setChecked(QWidget* window, const QString& name, bool checked);

// The picture of a picture frame (a control with a "picture" property) or of a label.
QImage picture(const QWidget* window, const QString& name);
void setPicture(QWidget* window, const QString& name, const QImage& picture);

} // namespace NamedControls
