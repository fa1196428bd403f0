/*
 * Replaces @-names in style-sheet text with real colours, builds the record window's and edit
 * boxes' sheets from it, and paints or describes the top-to-white background. recordWindow appends
 * editBoxes, so one string styles the whole window.
 */
#include "ui/HouseStyle.h"

#include <QLinearGradient>
#include <QPainter>
#include <QWidget>
#include <utility>

namespace HouseStyle {

QString sheet(QString text) {
    // Longer names first, so that no name is replaced inside a longer one.
    static const std::pair<const char*, const QColor*> colours[] = {
        {"@fieldBackground", &fieldBackground},
        {"@fieldFrame", &fieldFrame},
        {"@focusYellow", &focusYellow},
        {"@fieldText", &fieldText},
        {"@windowBackground", &windowBackground},
        {"@titleBlue", &titleBlue},
        {"@captionText", &captionText},
        {"@panelFrame", &panelFrame},
        {"@groupBackground", &groupBackground},
        {"@panelShade", &panelShade},
        {"@commandBarShade", &commandBarShade},
        {"@commandBarLine", &commandBarLine},
        {"@commandText", &commandText},
        {"@commandHover", &commandHover},
        {"@commandPressed", &commandPressed},
        {"@commandSeparator", &commandSeparator},
        {"@printBlue", &printBlue},
        {"@waitingRed", &waitingRed},
    };
    // Each name becomes its colour as upper-case hex: @titleBlue becomes #1E4F8A. Any @-word not
    // in this table stays as written.
    for (const auto& [name, colour] : colours)
        text.replace(QLatin1StringView(name), colour->name(QColor::HexRgb).toUpper());
    return text;
}

// Must run inside the widget's paintEvent, where a QPainter may open on it. The gradient runs from
// y 0 to the widget's height, so the top colour is on the first row and white is on the last.
void paintGradientToWhite(QWidget* widget, const QColor& top) {
    QPainter painter(widget);
    QLinearGradient fill(0, 0, 0, widget->height());
    fill.setColorAt(0, top);
    fill.setColorAt(1, Qt::white);
    painter.fillRect(widget->rect(), fill);
}

// In a style sheet's qlineargradient the coordinates 0 to 1 span the styled widget, so y1:0 to
// y2:1 gives the same run as paintGradientToWhite.
QString gradientToWhite(const QColor& top) {
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 #FFFFFF)")
        .arg(top.name(QColor::HexRgb).toUpper());
}

// The combo's own line edit is made transparent and frameless, so no second frame is drawn inside
// the combo's frame.
QString editBoxes() {
    return sheet(QStringLiteral(
        "QLineEdit { background: @fieldBackground; border: 1px solid @fieldFrame; border-radius: 2px;"
        "  padding: 1px 4px; color: @fieldText; }"
        "QLineEdit:focus { background: @focusYellow; }"
        "QComboBox { background: @fieldBackground; border: 1px solid @fieldFrame; border-radius: 2px;"
        "  padding: 1px 4px; color: @fieldText; }"
        "QComboBox:focus { background: @focusYellow; }"
        "QComboBox QLineEdit { background: transparent; border: none; padding: 0; }"
        "QPlainTextEdit { background: @fieldBackground; border: 1px solid @fieldFrame; color: @fieldText; "
        "}"));
}

// The # selectors match widgets by objectName, so the window's widgets must carry exactly these
// names.
QString recordWindow() {
    return sheet(QStringLiteral(
               "#panSfondo { background: @windowBackground; }"
               "#panComandi { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF,"
               "  stop:1 @commandBarShade); border-bottom: 1px solid @commandBarLine; }"
               "#panComandi QToolButton { color: @commandText; padding: 2px 1px;"
               "  border: 1px solid transparent; border-radius: 4px; }"
               "#panComandi QToolButton:hover { background: #FFFFFF; border: 1px solid @commandHover; }"
               "#panComandi QToolButton:pressed { background: @commandPressed; }"
               "#sepComandi { color: @commandSeparator; }"
               "#lblPosizione { background: white; border: 1px solid @fieldFrame; border-radius: 3px;"
               "  color: @titleBlue; margin: 0 4px; }"
               "QGroupBox { background: @groupBackground; border: 1px solid @panelFrame; border-radius: 5px;"
               "  margin-top: 9px; font-weight: bold; color: @titleBlue; }"
               "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }"
               "QGroupBox QLabel { color: @captionText; }")) +
           editBoxes();
}

} // namespace HouseStyle
