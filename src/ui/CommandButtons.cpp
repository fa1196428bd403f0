/*
 * Builds the flat tool buttons used as picture commands and loads their icons from the ui/icons
 * resources. command sets what every button shares. picture adds a tool tip equal to the status
 * text, and captioned puts the caption under the icon. icon loads the named picture and tints a
 * few of them blue. barCommand and fieldCommand combine icon with captioned or picture at fixed
 * sizes.
 */
#include "ui/CommandButtons.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QToolButton>

namespace CommandButtons {

namespace {

// The settings every picture command shares; the two public builders differ only in caption or
// tool tip.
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

// The grey arrows and the clip of the icon theme look disabled on a toolbar: they get a blue tint.
QIcon icon(const QString& name) {
    // For "go-next" the path is :/ui/icons/go-next.png.
    QImage picture(QString(QStringLiteral(":/ui/icons/") + name + QStringLiteral(".png")));
    if (name.startsWith(QLatin1StringView("go-")) || name == QLatin1StringView("mail-attachment")) {
        // The tint needs an image with an alpha channel that QPainter can draw into, so the
        // picture is converted first.
        picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter p(&picture);
        // SourceAtop paints only where the picture already has coverage, so the transparent
        // surroundings stay clear and the shape is kept.
        p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        // At 0.55 the blue covers a little over half, so the picture's own shading still shows
        // under it.
        p.setOpacity(0.55);
        p.fillRect(picture.rect(), QColor(0x1E, 0x5F, 0xB4));
    }
    return QIcon(QPixmap::fromImage(picture));
}

QToolButton* barCommand(QWidget* parent, const QString& name, const QString& caption, const QString& iconName,
                        const QString& status) {
    QToolButton* button = captioned(parent, name, caption, icon(iconName), 32, status);
    // A short caption still gets a button at least 48 pixels wide.
    button->setMinimumWidth(48);
    return button;
}

QToolButton* fieldCommand(QWidget* parent, const QString& name, const QString& iconName,
                          const QString& status) {
    return picture(parent, name, icon(iconName), 20, status);
}

} // namespace CommandButtons
