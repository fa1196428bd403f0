/*
 * Checks the message-box helpers by installing a ModalRunner hook that receives each QDialog
 * instead of it being run modally. The hook inspects the QMessageBox, clicks its default button
 * and returns the box's result as the dialog's outcome. One test ties each MessageKind to its
 * icon, buttons and default button. Another drives Messages::confirm through the answers queued in
 * UiFakes. A third checks how line breaks are normalized while the caller's original text stays
 * retrievable. Every test that installs a hook resets it with an empty function before it ends.
 */
#include "platform/Messages.h"
#include "platform/ModalRunner.h"
#include "support/UiFakes.h"

#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(Messages, EachKindHasItsIconButtonsAndDefault) {
    struct Case {
        MessageKind kind;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
    };
    // Only Plain offers a single Ok. Warning, Error and Information add Cancel, and Confirmation
    // uses Yes/No with Yes as the default. The hook always clicks the default, so show is expected
    // to return exactly that button.
    const Case cases[] = {
        {MessageKind::Plain, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok},
        {MessageKind::Warning, QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok},
        {MessageKind::Error, QMessageBox::Critical, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok},
        {MessageKind::Information, QMessageBox::Information, QMessageBox::Ok | QMessageBox::Cancel,
         QMessageBox::Ok},
        {MessageKind::Confirmation, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
         QMessageBox::Yes},
    };
    for (const Case& c : cases) {
        QString seenText;
        // The hook captures seenText and c by reference, so it is replaced on every iteration and
        // reset after the loop, before the captured objects go out of scope.
        ModalRunner::setHook([&](QDialog& dialog) {
            // A dynamic_cast to a reference throws std::bad_cast if show hands over a dialog that
            // is not a QMessageBox, so the test fails instead of reading a wrong type.
            auto& box = dynamic_cast<QMessageBox&>(dialog);
            seenText = box.text();
            EXPECT_EQ(box.icon(), c.icon);
            EXPECT_EQ(box.standardButtons(), c.buttons);
            // defaultButton() returns a QPushButton, so it is compared with the button the box
            // created for the expected standard button, not with the enum value.
            EXPECT_EQ(box.defaultButton(), box.button(c.defaultButton));
            EXPECT_EQ(box.textFormat(), Qt::PlainText); // "<b>" in a client's name stays text
            box.defaultButton()->click();
            return box.result();
        });
        // The markup in the text checks that show neither strips nor interprets tags: seenText
        // must equal the input character for character.
        EXPECT_EQ(Messages::show(nullptr, c.kind, QStringLiteral("Testo <b>prova</b>")), c.defaultButton);
        EXPECT_EQ(seenText, QStringLiteral("Testo <b>prova</b>"));
    }
    ModalRunner::setHook({});
}

// UiFakes answers in place of a user, one queued answer per message shown: Yes makes confirm
// return true and No makes it false.
TEST(Messages, ConfirmationGoesOnUnlessTheAnswerIsNo) {
    UiFakes fakes;
    fakes.answers = {QMessageBox::Yes, QMessageBox::No};
    EXPECT_TRUE(Messages::confirm(nullptr, QStringLiteral("Procedere?")));
    EXPECT_FALSE(Messages::confirm(nullptr, QStringLiteral("Procedere?")));
    ASSERT_EQ(fakes.messages.size(), 2u);
    EXPECT_EQ(fakes.messages[0].kind, MessageKind::Confirmation);
}

// The box shows each line break as a single \n. A lone \r, a lone \n and \r\n each give one break,
// and both four-character sequences give one empty line. givenText reads the caller's untouched
// string back from the same box.
TEST(Messages, BothBreakSequencesShowOneEmptyLineAndTheCallersTextIsKept) {
    struct Case {
        QString given;
        QString shown;
    };
    const Case cases[] = {
        {QStringLiteral("Prima.\n\r\n\rSeconda."), QStringLiteral("Prima.\n\nSeconda.")},
        {QStringLiteral("Prima.\r\n\r\nSeconda."), QStringLiteral("Prima.\n\nSeconda.")},
        {QStringLiteral("Una\r\nriga\rper\nvolta"), QStringLiteral("Una\nriga\nper\nvolta")},
        {QStringLiteral("Senza interruzioni"), QStringLiteral("Senza interruzioni")},
    };
    for (const Case& c : cases) {
        QString shown;
        QString given;
        ModalRunner::setHook([&](QDialog& dialog) {
            auto& box = dynamic_cast<QMessageBox&>(dialog);
            shown = box.text();
            given = Messages::givenText(box);
            box.defaultButton()->click();
            return box.result();
        });
        Messages::show(nullptr, MessageKind::Plain, c.given);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(given, c.given);
    }
    ModalRunner::setHook({});
}
