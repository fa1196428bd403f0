#include "ui/CommandButtons.h"

#include <QIcon>
#include <QToolButton>

namespace CommandButtons {

namespace {

QToolButton* command(QWidget* parent, const QString& name, const QIcon& icon, int iconSize,
                     const QString& status) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setIconSize(QSize(iconSize, iconSize));
    button->setAutoRaise(true);
    // Commands never take the focus from the field being typed, as pictures would not.
    button->setFocusPolicy(Qt::NoFocus);
    button->setStatusTip(status);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

QToolButton* picture(QWidget* parent, const QString& name, const QIcon& icon, int iconSize,
                     const QString& status) {
    QToolButton* button = command(parent, name, icon, iconSize, status);
    button->setToolTip(status);
    return button;
}

QToolButton* captioned(QWidget* parent, const QString& name, const QString& caption, const QIcon& icon,
                       int iconSize, const QString& status) {
    QToolButton* button = command(parent, name, icon, iconSize, status);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return button;
}

} // namespace CommandButtons
