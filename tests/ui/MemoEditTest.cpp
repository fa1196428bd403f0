/*
 * Tests MemoEdit's length limit: pasted text is cut to what the field can still store, counting
 * each line break as two stored characters, and typed keys stop at the limit, an Enter needing
 * room for two. memoWith puts the cursor at the end so each input appends.
 */
#include "ui/MemoEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A memo of `limit` stored characters holding `text`, with the cursor at its end.
std::unique_ptr<MemoEdit> memoWith(int limit, const QString& text) {
    auto memo = std::make_unique<MemoEdit>(limit);
    memo->setPlainText(text);
    memo->moveCursor(QTextCursor::End);
    return memo;
}

} // namespace

TEST(MemoEdit, APasteIsCutToWhatTheFieldStoresWithLineBreaksCountingTwo) {
    struct Case {
        const char* what;
        QString before;
        bool selectAll;
        QString pasted;
        QString after;
    };
    // With limit 10: "abcd" leaves 6, so "123456" goes in; "12\n345" costs 2+2+2 and keeps
    // "12\n34"; after "abcdefg" the break would reach 11, so the paste stops before it;
    // "abcd\nefgh" already stores 4+2+4 = 10.
    const Case cases[] = {
        {"room for part of it", QStringLiteral("abcd"), false, QStringLiteral("123456789"),
         QStringLiteral("abcd123456")},
        {"a line break takes two", QStringLiteral("abcd"), false, QStringLiteral("12\n345"),
         QStringLiteral("abcd12\n34")},
        {"no half line break", QStringLiteral("abcdefg"), false, QStringLiteral("12\n3"),
         QStringLiteral("abcdefg12")},
        {"CR LF from another program is one break", QStringLiteral("ab"), false,
         QStringLiteral("1\r\n2\r3\n4"), QStringLiteral("ab1\n2\n3")},
        {"the selection it replaces makes room", QStringLiteral("abcdefghij"), true,
         QStringLiteral("12345678901234"), QStringLiteral("1234567890")},
        {"a full memo takes nothing", QStringLiteral("abcd\nefgh"), false, QStringLiteral("x"),
         QStringLiteral("abcd\nefgh")},
    };
    for (const Case& c : cases) {
        const auto memo = memoWith(10, c.before);
        if (c.selectAll)
            memo->selectAll();
        QApplication::clipboard()->setText(c.pasted);
        // The paste reads the system clipboard; where setting it fails, the cases cannot run.
        ASSERT_EQ(QApplication::clipboard()->text(), c.pasted) << "the clipboard is needed here";
        memo->paste();
        EXPECT_EQ(memo->toPlainText(), c.after) << c.what;
        EXPECT_LE(MemoEdit::storedLength(memo->toPlainText()), 10) << c.what;
    }
}

TEST(MemoEdit, TypingStopsAtTheLimitAndEnterNeedsRoomForTwo) {
    const auto memo = memoWith(10, QStringLiteral("abcdefgh"));
    QTest::keyClick(memo.get(), Qt::Key_X);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("abcdefghx"));
    // "abcdefghx" stores 9, and a break would add 2.
    QTest::keyClick(memo.get(), Qt::Key_Return); // would store 11
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("abcdefghx"));
    QTest::keyClick(memo.get(), Qt::Key_Y);
    // After "y" the memo stores 10, so "z" is refused.
    QTest::keyClick(memo.get(), Qt::Key_Z);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("abcdefghxy"));
    QTest::keyClick(memo.get(), Qt::Key_Backspace);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("abcdefghx"));
    memo->selectAll();
    // The selected text it replaces counts as free, so the break's 2 fit.
    QTest::keyClick(memo.get(), Qt::Key_Return); // replaces the whole text
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("\n"));
}
