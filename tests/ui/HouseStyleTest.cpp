#include "ui/HouseStyle.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

// The record windows' edit boxes: alice blue, yellow exactly while they have the focus.
TEST(HouseStyle, TheFocusedFieldTurnsYellow) {
    QWidget window;
    window.setStyleSheet(HouseStyle::editBoxes());
    auto* a = new QLineEdit(&window);
    auto* b = new QLineEdit(&window);
    b->move(0, 40);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    a->setFocus();
    const auto middle = [](QLineEdit* edit) {
        return edit->grab().toImage().pixelColor(edit->width() / 2, edit->height() / 2);
    };
    EXPECT_EQ(middle(a), HouseStyle::focusYellow);
    EXPECT_EQ(middle(b), HouseStyle::fieldBackground);
    b->setFocus();
    EXPECT_EQ(middle(a), HouseStyle::fieldBackground);
    EXPECT_EQ(middle(b), HouseStyle::focusYellow);
}
