#pragma once

#include <QColor>
#include <initializer_list>

class ClickLabel;
class QLabel;

// A text link that turns orange while the mouse button is held on it (or on its icon) and dark
// blue once released or followed.
namespace LinkColours {

inline const QColor pressedColour{0xFF, 0xA5, 0x00}; // orange
inline const QColor linkColour{0x00, 0x00, 0x8B};    // dark blue

// Underlines `link`, gives it the link colour and lets every trigger colour it on press and release.
void attach(QLabel* link, std::initializer_list<ClickLabel*> triggers);

void paint(QLabel* link, const QColor& colour);

QColor colourOf(const QLabel* link);

} // namespace LinkColours
