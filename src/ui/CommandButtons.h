#pragma once

#include <QString>

class QIcon;
class QToolButton;
class QWidget;

// The picture commands of the application windows: flat until the mouse is over them, a pointing hand,
// the status line's text on hover, and never the focus.
namespace CommandButtons {

// A picture alone; its status text is also its tool tip.
QToolButton* picture(QWidget* parent, const QString& name, const QIcon& icon, int iconSize,
                     const QString& status);

// A picture with its caption under it; the caption says what it does, so there is no tool tip.
QToolButton* captioned(QWidget* parent, const QString& name, const QString& caption, const QIcon& icon,
                       int iconSize, const QString& status);

// A picture of the commands' set (ui/icons), by its name ("document-save", "go-next", ...).
QIcon icon(const QString& name);

// The commands of a record window's command bar: a picture of the set, 32 pixels, with its caption;
// and the small picture commands beside a field (20 pixels, no caption).
QToolButton* barCommand(QWidget* parent, const QString& name, const QString& caption, const QString& iconName,
                        const QString& status);
QToolButton* fieldCommand(QWidget* parent, const QString& name, const QString& iconName,
                          const QString& status);

} // namespace CommandButtons
