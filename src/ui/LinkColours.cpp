/*
 * Colours link labels through the palette's WindowText role, which QLabel draws its text with.
 */
#include "ui/LinkColours.h"

#include "ui/ClickLabel.h"

namespace LinkColours {

void paint(QLabel* link, const QColor& colour) {
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, colour);
    link->setPalette(palette);
}

QColor colourOf(const QLabel* link) {
    return link->palette().color(QPalette::WindowText);
}

void attach(QLabel* link, std::initializer_list<ClickLabel*> triggers) {
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    paint(link, linkColour);
    for (ClickLabel* trigger : triggers) {
        // The link is the context of these connections, so they end when it is destroyed; release
        // always restores linkColour.
        QObject::connect(trigger, &ClickLabel::pressed, link, [link] { paint(link, pressedColour); });
        QObject::connect(trigger, &ClickLabel::released, link, [link] { paint(link, linkColour); });
    }
}

} // namespace LinkColours
