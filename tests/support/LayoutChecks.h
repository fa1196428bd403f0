#pragma once

#include <QList>

class QWidget;

// Each of `parts` lies whole inside `window`, and no two of them overlap: nothing is cut off or
// painted over. Reports every fault found, naming the widgets.
void expectWholeAndApart(const QWidget& window, const QList<const QWidget*>& parts);

// Every captioned tool button shown in `window` gets at least the size it asks for, so its caption is
// drawn whole, never elided. Reports each button that is short, with its caption.
void expectCaptionsWhole(const QWidget& window);
