/*
 * Checks that the edit-box style sheet paints line edits and an editable combo in the field
 * background and turns them focus yellow exactly while they hold the focus, by grabbing each
 * widget and reading one pixel.
 */
#include "ui/HouseStyle.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

// The record windows' edit boxes and combos: alice blue, yellow exactly while they have the focus.
TEST(HouseStyle, TheFocusedFieldTurnsYellow) {
    QWidget window;
    window.setStyleSheet(HouseStyle::editBoxes());
    auto* a = new QLineEdit(&window);
    auto* b = new QLineEdit(&window);
    b->move(0, 40);
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    combo->move(0, 80);
    window.show();
    window.activateWindow();
    // Focus only takes effect inside an active window, so the checks wait for activation first.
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
    // The combo is sampled 4 pixels in from its left edge, in its text area rather than on the
    // drop-down button.
    const auto left = [](QWidget* box) { return box->grab().toImage().pixelColor(4, box->height() / 2); };
    EXPECT_EQ(left(combo), HouseStyle::fieldBackground);
    combo->setFocus();
    EXPECT_EQ(left(combo), HouseStyle::focusYellow);
}
