/*
 * Drives the four check windows through real widget events with QTest, while UiFakes records each
 * message box instead of showing it. make builds any window behind its CheckDialog base, and
 * checkOf runs the matching check directly, so a window's message can be compared with the check's
 * own outcome. Each test shows its window and waits until it is active, because the focus checks
 * and key clicks rely on it. The tests cover which verdicts close the window, each box's typing
 * filter, Enter and editing keys, opening through the owner, and the fixed layout and captions.
 */
#include "platform/ModalRunner.h"
#include "support/UiFakes.h"
#include "ui/InputRules.h"
#include "validators/CreditCard.h"
#include "validators/Iban.h"
#include "validators/TaxCode.h"
#include "validators/TfrmCarta.h"
#include "validators/TfrmCodFisc.h"
#include "validators/TfrmIban.h"
#include "validators/TfrmPartitaIva.h"
#include "validators/VatNumber.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

enum class Kind { CodFisc, PartitaIva, Carta, Iban };

// Each window gets the fixture's owner as parent and the text to start with. The trailing return
// is reached only for a value outside the enum.
std::unique_ptr<CheckDialog> make(Kind kind, QWidget* owner, const QString& text) {
    switch (kind) {
    case Kind::CodFisc:
        return std::make_unique<TfrmCodFisc>(owner, text);
    case Kind::PartitaIva:
        return std::make_unique<TfrmPartitaIva>(owner, text);
    case Kind::Carta:
        return std::make_unique<TfrmCarta>(owner, text);
    case Kind::Iban:
        return std::make_unique<TfrmIban>(owner, text);
    }
    return nullptr;
}

// Mirrors make: the same Kind selects the check whose Outcome message the window must show.
Checks::Outcome checkOf(Kind kind, const QString& text) {
    switch (kind) {
    case Kind::CodFisc:
        return TaxCode::check(text);
    case Kind::PartitaIva:
        return VatNumber::check(text);
    case Kind::Carta:
        return CreditCard::check(text);
    case Kind::Iban:
        return Iban::check(text);
    }
    return {};
}

// Shows the window and waits until it really is the active window, so that focus can be tested.
void showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    // qWaitFor processes events until the predicate holds or its timeout passes. An ASSERT in a
    // void helper only returns from the helper, so a failure here is recorded but the calling test
    // goes on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
}

// owner is the parent of every window built in a test. fakes lives for the whole test, so every
// message a window shows lands in fakes.messages.
class CheckWindows : public ::testing::Test {
protected:
    QWidget owner;
    UiFakes fakes;
};

} // namespace

TEST_F(CheckWindows, WarningsKeepTheWindowOpenAndVerdictsCloseIt) {
    struct Case {
        Kind kind;
        const char16_t* handedOver;
        MessageKind shown;
        bool closes;
    };
    // Length or empty warnings keep the window open and hand focus back to its box. A verdict
    // closes the window, whether Valid, shown as Information, or Wrong, shown as a Warning with
    // closes set.
    const Case cases[] = {
        {Kind::CodFisc, u"", MessageKind::Warning, false},
        {Kind::CodFisc, u"RSSMRA85T10A562", MessageKind::Warning, false},
        {Kind::CodFisc, u"RSSMRA85T10A562S", MessageKind::Information, true},
        {Kind::CodFisc, u"RSSMRA85T10A562T", MessageKind::Warning, true},
        {Kind::PartitaIva, u"", MessageKind::Warning, false},
        {Kind::PartitaIva, u"1234567001", MessageKind::Warning, false},
        {Kind::PartitaIva, u"12345670017", MessageKind::Information, true},
        {Kind::PartitaIva, u"00000000000", MessageKind::Information, true},
        // Letters reach the box only from the client window; eleven characters get a verdict.
        {Kind::PartitaIva, u"1234567001A", MessageKind::Warning, true},
        {Kind::Carta, u"", MessageKind::Warning, false},
        {Kind::Carta, u"4111 1111 1111 1111", MessageKind::Information, true},
        {Kind::Carta, u"3200000000000002", MessageKind::Information, true},
        {Kind::Carta, u"2000000000000006", MessageKind::Warning, true},
        {Kind::Iban, u"", MessageKind::Warning, false},
        // Handed over whole, longer than the box's typing limit: still a length warning.
        {Kind::Iban, u"IT60 X054 2811 1010 0000 0123 456", MessageKind::Warning, false},
        {Kind::Iban, u"IT60X0542811101000000123456", MessageKind::Information, true},
        {Kind::Iban, u"IT60X0542811101000000123465", MessageKind::Warning, true},
    };
    for (const Case& c : cases) {
        // The text goes to the constructor rather than being typed, so it bypasses the box's
        // filters. That is how letters or a 33-character grouped IBAN can reach the check.
        const QString text = QString::fromUtf16(c.handedOver);
        SCOPED_TRACE(text.toStdString());
        // Cleared every round because exactly one message per click is expected.
        fakes.messages.clear();
        const std::unique_ptr<CheckDialog> window = make(c.kind, &owner, text);
        showActive(*window);
        // Focus is placed on the button first, so the later focus check proves the window moved it
        // back to the box.
        window->btnControlla->setFocus();
        window->btnControlla->click();

        ASSERT_EQ(fakes.messages.size(), 1u);
        EXPECT_EQ(fakes.messages[0].kind, c.shown);
        // The window must show exactly the message the check itself produces for the same text.
        EXPECT_EQ(fakes.messages[0].text, checkOf(c.kind, text).message);
        EXPECT_EQ(window->isVisible(), !c.closes);
        if (!c.closes) {
            EXPECT_EQ(QApplication::focusWidget(), window->editBox());
        }
    }
}

// The recorded message still holds its \r\n\r\n, so the window hands the check's text over without
// rewriting its line breaks.
TEST_F(CheckWindows, MessagesKeepTheirLineBreaks) {
    TfrmPartitaIva window(&owner, QStringLiteral("01234560967"));
    showActive(window);
    window.btnControlla->click();
    EXPECT_EQ(fakes.onlyMessage(), QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                                  "E' stato rilasciato dall'Ufficio IVA del Comune di Monza "
                                                  "(Milano 2)."));
}

TEST_F(CheckWindows, TypingRules) {
    struct Case {
        Kind kind;
        const char* typed;
        const char16_t* shows;
    };
    // Keys go through the box's filters one by one. The tax-code box upper-cases, drops every
    // blank and stops at 16. The VAT box keeps digits only, up to 11, and the card box digits
    // only, up to 30. The IBAN box upper-cases and drops blanks but keeps other signs such as '-',
    // stopping at 27.
    const Case cases[] = {
        {Kind::CodFisc, "rssmra85t10a562s", u"RSSMRA85T10A562S"},
        {Kind::CodFisc, "  rss mra", u"RSSMRA"}, // a blank typed at either end goes at once
        {Kind::CodFisc, "RSSMRA85T10A562SX", u"RSSMRA85T10A562S"},
        {Kind::PartitaIva, "12a3-4 5.6", u"123456"},
        {Kind::PartitaIva, "123456789012", u"12345678901"},
        {Kind::Carta, "4111 1111-1111x1111", u"4111111111111111"},
        {Kind::Carta, "1234567890123456789012345678901234", u"123456789012345678901234567890"},
        {Kind::Iban, "it60 x054-", u"IT60X054-"},
        {Kind::Iban, "IT60X05428111010000001234567", u"IT60X0542811101000000123456"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::unique_ptr<CheckDialog> window = make(c.kind, &owner, {});
        showActive(*window);
        QTest::keyClicks(window->editBox(), QString::fromLatin1(c.typed));
        EXPECT_EQ(window->editBox()->text(), QString::fromUtf16(c.shows));
    }
    // No typing, however filtered, ever shows a message.
    EXPECT_TRUE(fakes.messages.empty());
}

// Only the plain letter is upper-cased: "àb" becomes "àB", and the accented letter stays as it was
// typed.
TEST_F(CheckWindows, AccentedLettersStayAsTyped) {
    TfrmCodFisc window(&owner);
    showActive(window);
    typeText(window.txtCodFisc, QString::fromUtf16(u"àb"));
    EXPECT_EQ(window.txtCodFisc->text(), QString::fromUtf16(u"àB"));
}

// Worked trace: after "12345" two Lefts put the cursor at "123|45". Backspace gives "12|45",
// Delete gives "12|5", and Right moves to "125|". 9 gives "1259|". Home is filtered out, so the
// cursor stays at the end and 7 gives "12597".
TEST_F(CheckWindows, DigitBoxesLetEditingKeysThrough) {
    for (Kind kind : {Kind::PartitaIva, Kind::Carta}) {
        const std::unique_ptr<CheckDialog> window = make(kind, &owner, {});
        showActive(*window);
        QLineEdit* box = window->editBox();
        QTest::keyClicks(box, QStringLiteral("12345"));
        QTest::keyClick(box, Qt::Key_Left);
        QTest::keyClick(box, Qt::Key_Left);
        QTest::keyClick(box, Qt::Key_Backspace); // removes 3
        QTest::keyClick(box, Qt::Key_Delete);    // removes 4
        QTest::keyClick(box, Qt::Key_Right);
        QTest::keyClick(box, Qt::Key_9);
        QTest::keyClick(box, Qt::Key_Home); // not one of the keys that pass
        QTest::keyClick(box, Qt::Key_7);
        EXPECT_EQ(box->text(), QStringLiteral("12597"));
    }
}

// Return in the box only moves focus to the button. Pressing Return again on the button runs the
// check, which warns about the empty box and returns focus to it.
TEST_F(CheckWindows, EnterMovesToControllaWithoutPressingIt) {
    for (Kind kind : {Kind::CodFisc, Kind::PartitaIva, Kind::Carta, Kind::Iban}) {
        const std::unique_ptr<CheckDialog> window = make(kind, &owner, {});
        SCOPED_TRACE(window->windowTitle().toStdString());
        showActive(*window);
        ASSERT_EQ(QApplication::focusWidget(), window->editBox());
        QTest::keyClick(window->editBox(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), window->btnControlla);
        EXPECT_TRUE(fakes.messages.empty());
        // Enter on the focused button presses it: an empty box is warned about and gets the focus back.
        QTest::keyClick(window->btnControlla, Qt::Key_Return);
        ASSERT_EQ(fakes.messages.size(), 1u);
        EXPECT_EQ(QApplication::focusWidget(), window->editBox());
        fakes.messages.clear();
    }
}

TEST_F(CheckWindows, OpenedModallyByTheOwnerAndDiscarded) {
    QPointer<QDialog> seen;
    // onDialog replaces the modal run. It receives the dialog open builds, checks its parent,
    // modality and starting focus, then types a valid IBAN and presses Enter twice: once to reach
    // the button, once to press it.
    fakes.onDialog = [&](QDialog& dialog) {
        seen = &dialog;
        auto& window = dynamic_cast<TfrmIban&>(dialog);
        showActive(window);
        EXPECT_EQ(window.parentWidget(), &owner);
        EXPECT_TRUE(window.isModal());
        EXPECT_EQ(QApplication::focusWidget(), window.txtIban);
        QTest::keyClicks(window.txtIban, QStringLiteral("it60x0542811101000000123456"));
        QTest::keyClick(window.txtIban, Qt::Key_Enter);
        QTest::keyClick(window.btnControlla, Qt::Key_Enter);
        // Returned as the outcome of the modal run, which open receives.
        return window.result();
    };
    TfrmIban::open(&owner, {});
    EXPECT_EQ(fakes.onlyMessage(), QString::fromUtf16(u"L'IBAN digitato è VALIDO."));
    // A QPointer turns null when its object is deleted, so open must have discarded the window
    // once the modal run returned.
    EXPECT_TRUE(seen.isNull());
}

// Chiudi hides the window without running the check, so nothing is recorded even though the number
// is valid.
TEST_F(CheckWindows, ChiudiClosesWithoutAVerdict) {
    TfrmCarta window(&owner, QStringLiteral("4111111111111111"));
    showActive(window);
    window.btnChiudi->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(fakes.messages.empty());
}

TEST_F(CheckWindows, FixedDialogsWithCaptionsAndReadableBoxes) {
    struct Case {
        Kind kind;
        const char* caption;
        QSize size;
        const char* edit;
        int limit;
        int shownWhole;
    };
    // The card box accepts 30 characters, but only 19 must show whole, the length of a 16-digit
    // number in four blank-separated groups. The other boxes must show their full limit.
    const Case cases[] = {
        {Kind::CodFisc, " Controllo codice fiscale", {478, 254}, "txtCodFisc", 16, 16},
        {Kind::PartitaIva, " Controllo partita IVA", {480, 254}, "txtPartitaIva", 11, 11},
        {Kind::Carta, " Controllo carta di credito", {519, 254}, "txtNumero", 30, 19},
        {Kind::Iban, " Controllo IBAN", {608, 270}, "txtIban", 27, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const std::unique_ptr<CheckDialog> window = make(c.kind, &owner, {});
        showActive(*window);
        EXPECT_EQ(window->windowTitle(), QString::fromLatin1(c.caption));
        EXPECT_EQ(window->size(), c.size);
        // Equal minimum and maximum sizes keep the dialog from being resized.
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QLineEdit* box = window->findChild<QLineEdit*>(QString::fromLatin1(c.edit));
        ASSERT_EQ(box, window->editBox());
        EXPECT_EQ(InputRules::typingLimit(box), c.limit);
        EXPECT_TRUE(box->font().bold());
        // The longest usual entry is shown whole, without scrolling.
        const QFontMetrics metrics(box->font());
        // A string of shownWhole W characters must fit inside the box's contents with 8 pixels to
        // spare.
        EXPECT_LE(metrics.horizontalAdvance(QString(c.shownWhole, u'W')), box->contentsRect().width() - 8);
        EXPECT_EQ(window->btnControlla->text(), QStringLiteral("Controlla"));
        EXPECT_EQ(window->btnChiudi->text(), QStringLiteral("Chiudi"));
        // Screen readers find the box by the prompt above it.
        const QList<QLabel*> labels = window->findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](QLabel* l) { return l->buddy() == box; }));
    }
}
