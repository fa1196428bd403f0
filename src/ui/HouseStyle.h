#pragma once

#include <QColor>
#include <QString>

class QWidget;

// The house colours and the style sheet of the record windows. Every window takes its colours from
// here, so the three applications look alike and a colour changes in one place.
namespace HouseStyle {

// Edit boxes: alice blue with a sky-blue frame, yellow while they have the focus.
inline const QColor fieldBackground{0xF0, 0xF8, 0xFF};
inline const QColor fieldFrame{0x87, 0xCE, 0xEB};
inline const QColor focusYellow{0xFF, 0xFF, 0x00};
inline const QColor fieldText{0x10, 0x24, 0x3E};

// Windows: the background, the blue of titles and captions, panels and groups.
inline const QColor windowBackground{0xE9, 0xEE, 0xF4};
inline const QColor titleBlue{0x1E, 0x4F, 0x8A};
inline const QColor captionText{0x2B, 0x3A, 0x4A};
inline const QColor panelFrame{0xB8, 0xC7, 0xD6};
inline const QColor groupBackground{0xF7, 0xF9, 0xFC};
inline const QColor panelShade{0xE3, 0xEC, 0xF6};

// The command bar along the top of a record window.
inline const QColor commandBarShade{0xDC, 0xE6, 0xF1};
inline const QColor commandBarLine{0xA9, 0xBC, 0xD0};
inline const QColor commandText{0x1B, 0x2A, 0x49};
inline const QColor commandHover{0x8F, 0xB0, 0xD6};
inline const QColor commandPressed{0xCF, 0xE0, 0xF3};
inline const QColor commandSeparator{0xB7, 0xC6, 0xD6};

// The print windows: their background runs from this blue down to white.
inline const QColor printBlue{0x42, 0x7A, 0xA8};

// Steel blue: the top of the vehicle search's and the full-screen pictures' background.
inline const QColor steelBlue{0x46, 0x82, 0xB4};

// Texts that ask the user to wait.
inline const QColor waitingRed{0xB2, 0x22, 0x22};

// A style sheet written with the colours' names (@fieldBackground, @titleBlue, ...) in place of
// their values.
QString sheet(QString text);

// A background running from `top` at the top down to white, as a style sheet's background value.
QString gradientToWhite(const QColor& top);
// The same background painted over the whole of `widget`, from its paintEvent.
void paintGradientToWhite(QWidget* widget, const QColor& top);

// The edit boxes, combos and memos of a record window.
QString editBoxes();

// The whole record window: background `panSfondo`, command bar `panComandi` with its separators
// `sepComandi`, the position `lblPosizione`, the field groups, and the edit boxes. RecordWindow
// applies it once to the window.
QString recordWindow();

} // namespace HouseStyle
