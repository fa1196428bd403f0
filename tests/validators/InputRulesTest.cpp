/*
 * Checks the keyboard rules that can be attached to a line edit: refused character sets, a typing
 * length limit, and trimming and upper-casing while typing. Each test types into a real QLineEdit
 * and checks the text and cursor that result. Text set by the program with setText passes through
 * the rules unchanged.
 */
#include "ui/InputRules.h"

#include "support/UiFakes.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

TEST(InputRules, RefusedSetsSwallowTypedCharactersOnly) {
    EXPECT_EQ(InputRules::refusedSetA().size(), 51);
    EXPECT_EQ(InputRules::refusedSetB().size(), 50);
    EXPECT_FALSE(InputRules::refusedSetB().contains(u'°'));

    QLineEdit edit;
    InputRules::refuse(&edit, InputRules::refusedSetA());
    // ò, &, € and ° are in set A and vanish, leaving their surrounding blanks, while Ã and å get
    // through.
    typeText(&edit, QString::fromUtf16(u"Nicolò & C. € 5° Ãå"));
    EXPECT_EQ(edit.text(), QString::fromUtf16(u"Nicol  C.  5 Ãå"));
    // What the program puts in, or the user pastes, is not filtered.
    edit.setText(QString::fromUtf16(u"Caffè"));
    EXPECT_EQ(edit.text(), QString::fromUtf16(u"Caffè"));
}

TEST(InputRules, TypingLimitCutsPastesButKeepsProgramTexts) {
    QLineEdit edit;
    InputRules::limitTyping(&edit, 5);
    edit.setText(QStringLiteral("1234567"));
    EXPECT_EQ(edit.text(), QStringLiteral("1234567"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("123456")); // shortening a long text is allowed
    QTest::keyClicks(&edit, QStringLiteral("8"));
    // At six characters, one over the limit, a further typed 8 is refused.
    EXPECT_EQ(edit.text(), QStringLiteral("123456"));

    edit.setText(QStringLiteral("ab"));
    edit.setCursorPosition(1);
    QApplication::clipboard()->setText(QStringLiteral("XYZW"));
    // Two characters leave room for three of the four pasted ones, so XYZ goes in at position 1
    // and the cursor ends after it, at 4.
    edit.paste();
    EXPECT_EQ(edit.text(), QStringLiteral("aXYZb")); // the pasted part is cut to fit
    EXPECT_EQ(edit.cursorPosition(), 4);

    edit.selectAll();
    QTest::keyClicks(&edit, QStringLiteral("z"));
    EXPECT_EQ(edit.text(), QStringLiteral("z")); // a typed character replaces the selection
}

TEST(InputRules, TrimAndUpperKeepTheCursorInPlace) {
    QLineEdit edit;
    InputRules::trimWhileTyping(&edit);
    InputRules::upperWhileTyping(&edit);
    edit.setText(QStringLiteral("ab"));
    edit.setCursorPosition(0);
    // A blank typed before "ab" is trimmed away at once, and the remaining text is upper-cased.
    QTest::keyClicks(&edit, QStringLiteral(" "));
    EXPECT_EQ(edit.text(), QStringLiteral("AB"));
    edit.setCursorPosition(1);
    // The inner blank of "x y" survives because only the ends are trimmed, and the cursor stays
    // after the typed Y, at 4.
    QTest::keyClicks(&edit, QStringLiteral("x y"));
    EXPECT_EQ(edit.text(), QStringLiteral("AX YB"));
    EXPECT_EQ(edit.cursorPosition(), 4);
}
