#pragma once

#include <QColor>

class QWidget;

// The field with the focus is shown in yellow: either its own background (main windows) or a
// yellow frame drawn behind it (the `eff` frames of the small dialogs).
namespace FocusHighlight {

inline const QColor yellow{0xFF, 0xFF, 0x00};
inline const QColor fieldYellow{0xFF, 0xFF, 0x99};

// Every edit box, memo, combo and spin box inside `root` gets a yellow background while it has the
// focus.
void apply(QWidget* root);

// `frame` is visible exactly while `edit` has the focus.
void bindFrame(QWidget* edit, QWidget* frame);

} // namespace FocusHighlight
