/*
 * Finds controls by objectName anywhere under a window, then reads or writes their text, check
 * state or picture according to the control's actual class. Every accessor first goes through
 * find(). find() throws MissingControl for a null window, an empty name or no match. The accessor
 * throws the same exception when the control's class has nothing for the request, so a caller sees
 * a missing control and an unsuitable one the same way. A picture goes through a declared
 * "picture" property when the control has one, otherwise through a QLabel's pixmap.
 */
#include "ui/NamedControls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>

namespace NamedControls {

namespace {
// Any widget class that declares a Q_PROPERTY of this name is treated as a picture frame, as
// PictureFrame does, whatever its base class.
constexpr const char* pictureProperty = "picture";

bool hasPicture(const QWidget* control) {
    // indexOfProperty sees only properties declared in the class's meta-object, so a dynamic
    // property set at run time with setProperty does not count here.
    return control->metaObject()->indexOfProperty(pictureProperty) >= 0;
}
} // namespace

MissingControl::MissingControl(const QString& name)
    : std::runtime_error(QString(QStringLiteral("no usable control ") + name).toStdString()) {}

// Parented to the dialog, so it is deleted with it; callers reach it by the name lblMemory, not
// through a layout.
QLabel* addCallerTag(QWidget* dialog) {
    auto* tag = new QLabel(dialog);
    tag->setObjectName(QStringLiteral("lblMemory"));
    tag->hide();
    return tag;
}

QWidget* find(const QWidget* window, const QString& name) {
    // findChild searches recursively, so a control nested in frames or panels is found as well as
    // a direct child.
    if (window && !name.isEmpty()) {
        if (auto* control = window->findChild<QWidget*>(name))
            return control;
    }
    throw MissingControl(name);
}

QString text(const QWidget* window, const QString& name) {
    QWidget* control = find(window, name);
    // Each class is tried in turn and the first match wins; a combo box gives its currentText,
    // which for a non-editable one is the selected item's text.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        return memo->toPlainText();
    if (auto* rich = qobject_cast<QTextEdit*>(control))
        return rich->toPlainText();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    throw MissingControl(name);
}

void setText(QWidget* window, const QString& name, const QString& text) {
    QWidget* control = find(window, name);
    // The limit only ever grows here: with maxLength 30 and a 45-character text it becomes 45 and
    // stays 45, so later typing may also reach 45.
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        // The limit is for typing; a value read from an archive or handed back by another window
        // goes in whole.
        if (edit->maxLength() < text.size())
            edit->setMaxLength(static_cast<int>(text.size()));
        edit->setText(text);
        // A value too long for its box shows from its beginning, as it reads.
        edit->setCursorPosition(0);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        memo->setPlainText(text);
    } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
        rich->setPlainText(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable()) {
        combo->setEditText(text);
    } else {
        // A non-editable combo box ends here and throws, even though text() can read it.
        throw MissingControl(name);
    }
}

bool isChecked(const QWidget* window, const QString& name) {
    // The typed find throws when the control is not a button; a button that cannot be checked
    // throws on the next line instead of reporting false.
    auto* box = find<QAbstractButton>(window, name);
    if (!box->isCheckable())
        throw MissingControl(name);
    return box->isChecked();
}

void setChecked(QWidget* window, const QString& name, bool checked) {
    auto* box = find<QAbstractButton>(window, name);
    if (!box->isCheckable())
        throw MissingControl(name);
    box->setChecked(checked);
}

QImage picture(const QWidget* window, const QString& name) {
    QWidget* control = find(window, name);
    // The property is tried before the QLabel case, so it takes precedence for any control that
    // declares it; value<QImage>() yields a null image when the property holds none.
    if (hasPicture(control))
        return control->property(pictureProperty).value<QImage>();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->pixmap().toImage();
    throw MissingControl(name);
}

void setPicture(QWidget* window, const QString& name, const QImage& picture) {
    QWidget* control = find(window, name);
    // Writing a declared property calls its WRITE function, so a PictureFrame stores the image and
    // schedules its repaint.
    if (hasPicture(control))
        control->setProperty(pictureProperty, QVariant::fromValue(picture));
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setPixmap(QPixmap::fromImage(picture));
    else
        throw MissingControl(name);
}

} // namespace NamedControls
