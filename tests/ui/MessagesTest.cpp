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
        ModalRunner::setHook([&](QDialog& dialog) {
            auto& box = dynamic_cast<QMessageBox&>(dialog);
            seenText = box.text();
            EXPECT_EQ(box.icon(), c.icon);
            EXPECT_EQ(box.standardButtons(), c.buttons);
            EXPECT_EQ(box.defaultButton(), box.button(c.defaultButton));
            EXPECT_EQ(box.textFormat(), Qt::PlainText); // "<b>" in a client's name stays text
            box.defaultButton()->click();
            return box.result();
        });
        EXPECT_EQ(Messages::show(nullptr, c.kind, QStringLiteral("Testo <b>prova</b>")), c.defaultButton);
        EXPECT_EQ(seenText, QStringLiteral("Testo <b>prova</b>"));
    }
    ModalRunner::setHook({});
}

TEST(Messages, ConfirmationGoesOnUnlessTheAnswerIsNo) {
    UiFakes fakes;
    fakes.answers = {QMessageBox::Yes, QMessageBox::No};
    EXPECT_TRUE(Messages::confirm(nullptr, QStringLiteral("Procedere?")));
    EXPECT_FALSE(Messages::confirm(nullptr, QStringLiteral("Procedere?")));
    ASSERT_EQ(fakes.messages.size(), 2u);
    EXPECT_EQ(fakes.messages[0].kind, MessageKind::Confirmation);
}
