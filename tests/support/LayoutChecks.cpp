/*
 * Layout assertions for window tests. Each widget is placed in the window's coordinates through
 * placeIn and the rectangles are compared; every fault is reported through gtest without stopping
 * the test.
 */
#include "support/LayoutChecks.h"

#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// Where the widget lies in the window's coordinates.
QRect placeIn(const QWidget& window, const QWidget& part) {
    // mapTo gives the widget's top-left corner in window coordinates; together with its size, this
    // is the area it covers there.
    return QRect(part.mapTo(&window, QPoint(0, 0)), part.size());
}
} // namespace

void expectWholeAndApart(const QWidget& window, const QList<const QWidget*>& parts) {
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QRect place = placeIn(window, *parts[i]);
        const std::string name = parts[i]->objectName().toStdString();
        EXPECT_TRUE(parts[i]->isVisibleTo(&window)) << name;
        EXPECT_TRUE(window.rect().contains(place)) << name << " is cut off by the window's edge";
        // Each pair is compared once because j starts past i, so n parts make n(n−1)/2 checks:
        // three parts make three.
        for (qsizetype j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(place.intersects(placeIn(window, *parts[j])))
                << name << " overlaps " << parts[j]->objectName().toStdString();
    }
}

void expectCaptionsWhole(const QWidget& window) {
    for (const QToolButton* button : window.findChildren<QToolButton*>()) {
        // Hidden buttons, buttons without text and icon-only buttons are skipped, since they draw
        // no caption.
        if (!button->isVisibleTo(&window) || button->text().isEmpty() ||
            button->toolButtonStyle() == Qt::ToolButtonIconOnly)
            continue;
        const QSize wanted = button->sizeHint();
        EXPECT_GE(button->width(), wanted.width())
            << button->objectName().toStdString() << " \"" << button->text().toStdString()
            << "\" is too narrow for its caption";
        EXPECT_GE(button->height(), wanted.height()) << button->objectName().toStdString() << " is too low";
    }
}
