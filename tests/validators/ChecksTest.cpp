/*
 * Tests the four checks, each taking a QStringView and returning an Outcome with a verdict, a
 * detail and a message. It also tests the helpers they expose: luhnPasses, digitString, remainder
 * and officeName. expectVerdicts runs a table of texts through one check and compares verdict and
 * detail. changedLastDigit and an inline variant bump one digit so that valid numbers become wrong
 * ones. Tables pin what each check reads or ignores, and separate tests pin the exact message of
 * every verdict.
 */
#include "validators/CreditCard.h"
#include "validators/Iban.h"
#include "validators/TaxCode.h"
#include "validators/VatNumber.h"

#include <gtest/gtest.h>

using Checks::Verdict;

namespace {

// detail defaults to empty, so a case with no third member expects no detail, as for a VAT number
// whose office is unknown or a card whose type is unknown.
struct Case {
    const char16_t* text;
    Verdict verdict;
    const char16_t* detail = u"";
};

// A plain function pointer, so each check must have exactly the signature Outcome(QStringView).
// The local QString outlives the call that views it.
void expectVerdicts(Checks::Outcome (*check)(QStringView), std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const Checks::Outcome outcome = check(text);
        EXPECT_EQ(outcome.verdict, c.verdict)
            << '"' << text.toStdString() << "\": " << outcome.message.toStdString();
        EXPECT_EQ(outcome.detail, QString::fromUtf16(c.detail)) << text.toStdString();
    }
}

QString changedLastDigit(const QString& number) {
    QString changed = number;
    // Adds one to the last digit modulo 10, so '7' becomes '8' and '9' becomes '0'. Nine calls in
    // a row visit each of the other nine digits once. The last character must be a digit.
    changed.back() = QChar(u'0' + (changed.back().unicode() - u'0' + 1) % 10);
    return changed;
}

} // namespace

// The table shows that only the length of 16 and the final control character decide, once case is
// ignored. Characters the weighting does not know make the code wrong, not a length warning.
TEST(TaxCode, OnlyTheControlCharacterDecides) {
    expectVerdicts(TaxCode::check,
                   {
                       {u"RSSMRA85T10A562S", Verdict::Valid},
                       {u"MRTMTT25D09F205Z", Verdict::Valid},
                       {u"rssmra85t10a562s", Verdict::Valid},
                       // Namesakes: letters in place of digits, with their own control letter.
                       {u"RSSMRA85T10A56NH", Verdict::Valid},
                       {u"RSSMRAURTMLARSNL", Verdict::Valid},
                       // Nothing else is examined: an impossible month, or a sign that weighs 0.
                       {u"RSSMRA85Z10A562B", Verdict::Valid},
                       {u"RSSMRA85T10A5:2M", Verdict::Valid},
                       {u"RSSMRA85T10A562T", Verdict::Wrong},
                       {u"RSSMRA85T10A5628", Verdict::Wrong},
                       // Characters with no weight: a blank, a hyphen, an accented letter.
                       {u"RSSMRA85 10A562S", Verdict::Wrong},
                       {u"RSS-RA85T10A562S", Verdict::Wrong},
                       {u"RSSMRÀ85T10A562S", Verdict::Wrong},
                       {u"", Verdict::LengthWarning},
                       {u"RSSMRA85T10A562", Verdict::LengthWarning},
                       {u"RSSMRA85T10A562SS", Verdict::LengthWarning},
                       // Not trimmed by the check: the box trims while typing.
                       {u" RSSMRA85T10A562S", Verdict::LengthWarning},
                   });
}

// The valid and wrong messages differ in their last word, and the length warning names the
// required 16 characters.
TEST(TaxCode, MessagesOfEachVerdict) {
    EXPECT_EQ(TaxCode::check(u"RSSMRA85T10A562S").message,
              QString::fromUtf16(u"Il codice fiscale digitato è VALIDO."));
    EXPECT_EQ(TaxCode::check(u"RSSMRA85T10A562X").message,
              QString::fromUtf16(u"Attenzione: il codice fiscale digitato è ERRATO."));
    EXPECT_EQ(
        TaxCode::check(u"RSSMRA").message,
        QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."));
}

// detail carries the office name officeName gives for the number, or stays empty when no office
// matches. Eleven characters with a letter or a blank are Wrong, not a length warning.
TEST(VatNumber, CheckDigitAndOffice) {
    expectVerdicts(VatNumber::check, {
                                         {u"12345670017", Verdict::Valid, u"Torino"},
                                         {u"01234560967", Verdict::Valid, u"Monza (Milano 2)"},
                                         {u"01234561015", Verdict::Valid, u"Bologna 2"},
                                         {u"07654321202", Verdict::Valid, u"Bologna 2"},
                                         {u"00000000000", Verdict::Valid},
                                         {u"12345671031", Verdict::Valid},
                                         {u"12345670018", Verdict::Wrong},
                                         {u"1234567001A", Verdict::Wrong},
                                         {u"1234567 017", Verdict::Wrong},
                                         {u"", Verdict::LengthWarning},
                                         {u"1234567001", Verdict::LengthWarning},
                                         {u"123456700170", Verdict::LengthWarning},
                                     });
}

// For five valid numbers, each of the nine other final digits must be rejected, so exactly one
// check digit passes for each ten leading digits.
TEST(VatNumber, AnyChangeOfTheLastDigitIsWrong) {
    for (const char* valid : {"12345670017", "01234560967", "07654321202", "00000000000", "01597350006"}) {
        QString number = QString::fromLatin1(valid);
        ASSERT_EQ(VatNumber::check(number).verdict, Verdict::Valid) << valid;
        for (int step = 1; step < 10; ++step) {
            number = changedLastDigit(number);
            EXPECT_EQ(VatNumber::check(number).verdict, Verdict::Wrong) << number.toStdString();
        }
    }
}

// Scans all codes from 000 to 999, zero-padded by arg (7 becomes "007"); exactly 104 name an
// office. Different codes can share a name, as 102 and 121 do, and a code that is not three
// characters long names nothing.
TEST(VatNumber, TheOfficeTableHas104Codes) {
    int named = 0;
    for (int code = 0; code < 1000; ++code)
        named +=
            VatNumber::officeName(QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0'))).isEmpty() ? 0 : 1;
    EXPECT_EQ(named, 104);
    EXPECT_EQ(VatNumber::officeName(u"040"), QString::fromUtf16(u"Forlì"));
    EXPECT_EQ(VatNumber::officeName(u"102"), QStringLiteral("Napoli 2"));
    EXPECT_EQ(VatNumber::officeName(u"121"), QStringLiteral("Napoli 2"));
    EXPECT_TRUE(VatNumber::officeName(u"103").isEmpty());
    EXPECT_TRUE(VatNumber::officeName(u"1").isEmpty());
}

// The valid and wrong messages put \r\n\r\n between their two sentences; the length warning is a
// single sentence.
TEST(VatNumber, Messages) {
    EXPECT_EQ(VatNumber::check(u"12345670017").message,
              QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                             "E' stato rilasciato dall'Ufficio IVA del Comune di Torino."));
    EXPECT_EQ(VatNumber::check(u"00000000000").message,
              QString::fromUtf16(u"Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                 u"Non è stato possibile determinare l'Ufficio IVA che lo ha rilasciato."));
    EXPECT_EQ(
        VatNumber::check(u"12345670018").message,
        QString::fromUtf16(u"Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                           u"Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha "
                           u"rilasciato."));
    EXPECT_EQ(VatNumber::check(u"123").message,
              QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."));
}

// For each number: valid with the expected type, then wrong once its last digit or its digit at
// index 5 is bumped. Index 5 exists in all of them, since the shortest has 14 digits. A single
// changed digit always changes the Luhn sum modulo 10.
TEST(CreditCard, PublishedTestNumbersAndTheirTypes) {
    const Case published[] = {
        {u"4111111111111111", Verdict::Valid, u"Visa"},
        {u"4012888888881881", Verdict::Valid, u"Visa"},
        {u"5555555555554444", Verdict::Valid, u"MasterCard"},
        {u"5105105105105100", Verdict::Valid, u"MasterCard"},
        {u"378282246310005", Verdict::Valid, u"American Express"},
        {u"371449635398431", Verdict::Valid, u"American Express"},
        {u"30569309025904", Verdict::Valid, u"Diner's Club / Carte Blanche"},
        {u"36227206271667", Verdict::Valid, u"Diner's Club / Carte Blanche"},
        {u"38520000023237", Verdict::Valid, u"Diner's Club / Carte Blanche"},
        {u"3530111333300000", Verdict::Valid, u"JCB"},
        {u"3566002020360505", Verdict::Valid, u"JCB"},
        {u"6011111111111117", Verdict::Valid, u"Discover"},
        {u"6011000990139424", Verdict::Valid, u"Discover"},
    };
    for (const Case& c : published) {
        const QString number = QString::fromUtf16(c.text);
        const Checks::Outcome outcome = CreditCard::check(number);
        EXPECT_EQ(outcome.verdict, Verdict::Valid) << number.toStdString();
        EXPECT_EQ(outcome.detail, QString::fromUtf16(c.detail)) << number.toStdString();
        EXPECT_EQ(CreditCard::check(changedLastDigit(number)).verdict, Verdict::Wrong)
            << number.toStdString();
        QString inner = number;
        inner[5] = QChar(u'0' + (inner[5].unicode() - u'0' + 1) % 10);
        EXPECT_EQ(CreditCard::check(inner).verdict, Verdict::Wrong) << inner.toStdString();
    }
}

// Blanks and hyphens between groups are skipped. Text with no digit at all is Wrong, while empty
// or blank-only text gets the separate EmptyWarning.
TEST(CreditCard, TextsAroundTheDigits) {
    expectVerdicts(CreditCard::check,
                   {
                       {u"4111 1111 1111 1111", Verdict::Valid, u"Visa"},
                       {u"4111-1111-1111-1111", Verdict::Valid, u"Visa"},
                       // Only the first 20 characters hold digits that count.
                       {u"4111 1111 1111 1111 999", Verdict::Valid, u"Visa"},
                       {u"41111111111111111111", Verdict::Wrong},
                       // The type comes from the trimmed text, the digits from the text as it is.
                       {u"  378282246310005", Verdict::Valid, u"American Express"},
                       // Luhn right, but no card starts with 2, 7 or 9, nor with a 0 alone.
                       {u"2000000000000006", Verdict::Wrong},
                       {u"7000000000000005", Verdict::Wrong},
                       {u"9000000000000001", Verdict::Wrong},
                       {u"0", Verdict::Wrong},
                       // A 3 without one of the listed second digits: valid, type unknown.
                       {u"3200000000000002", Verdict::Valid},
                       {u"3900000000000005", Verdict::Valid},
                       {u"ABC", Verdict::Wrong},
                       {u"", Verdict::EmptyWarning},
                       {u" \t ", Verdict::EmptyWarning},
                   });
}

// "0" sums to 0, a multiple of 10, and passes, while "5" does not. For "18" the 1 is doubled to 2,
// and 2 + 8 = 10 passes. Empty text fails although its sum is 0. In the digitString case only the
// first 20 characters are read, which end after "12 34 ab 56 78 90 12", giving twelve digits.
TEST(CreditCard, LuhnEdges) {
    EXPECT_FALSE(CreditCard::luhnPasses(u""));
    EXPECT_TRUE(CreditCard::luhnPasses(u"0"));
    EXPECT_FALSE(CreditCard::luhnPasses(u"5"));
    EXPECT_TRUE(CreditCard::luhnPasses(u"18"));
    EXPECT_EQ(CreditCard::digitString(u"12 34 ab 56 78 90 12 34 56"), QStringLiteral("123456789012"));
}

// The valid message repeats the number as typed, grouping blanks included. The wrong message gives
// no type at all.
TEST(CreditCard, Messages) {
    EXPECT_EQ(CreditCard::check(u"4111 1111 1111 1111").message,
              QString::fromUtf16(u"Il numero di carta di credito 4111 1111 1111 1111 risulta valido.\r\n\r\n"
                                 u"La carta di credito è del tipo Visa."));
    EXPECT_EQ(CreditCard::check(u"3200000000000002").message,
              QString::fromUtf16(u"Il numero di carta di credito 3200000000000002 risulta valido.\r\n\r\n"
                                 u"Non è stato possibile determinare il tipo di carta di credito."));
    EXPECT_EQ(CreditCard::check(u"4111111111111112").message,
              QString::fromUtf16(
                  u"Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                  u"Non è quindi possibile fornire informazioni relative al tipo di carta di credito."));
    EXPECT_EQ(
        CreditCard::check(u"  ").message,
        QStringLiteral("Attenzione: immettere il numero di carta di credito prima di premere il pulsante di "
                       "controllo."));
}

// Blanks at either end are trimmed before the length is measured. Inner characters count toward
// the 27, and signs such as '-' or '/' make the number wrong rather than too long.
TEST(Iban, LengthAndRemainder) {
    expectVerdicts(Iban::check, {
                                    {u"IT60X0542811101000000123456", Verdict::Valid},
                                    {u"it60x0542811101000000123456", Verdict::Valid},
                                    {u"FR1420041010050500013M02606", Verdict::Valid},
                                    {u"GR1601101250000000012300695", Verdict::Valid},
                                    {u"SM86U0322509800000000270100", Verdict::Valid},
                                    {u" IT60X0542811101000000123456\t", Verdict::Valid},
                                    // Two digits swapped.
                                    {u"IT60X0542811101000000123465", Verdict::Wrong},
                                    {u"IT06X0542811101000000123456", Verdict::Wrong},
                                    {u"IT60-0542811101000000123456", Verdict::Wrong},
                                    {u"IT60X0542811101000000/23456", Verdict::Wrong},
                                    {u"IT60X0542811101000000123 56", Verdict::Wrong},
                                    // Inner blanks count in the length but not in the remainder, so
                                    // a shorter IBAN in groups can fill the 27 characters.
                                    {u"DE89 3704 0044 0532 0130 00", Verdict::Valid},
                                    {u"IBAN DE89370400440532013000", Verdict::Valid},
                                    {u"IT60 X054 2811 1010 0000 0123 456", Verdict::LengthWarning},
                                    {u"IT60X054281110100000012345", Verdict::LengthWarning},
                                    {u"IT60X05428111010000001234567", Verdict::LengthWarning},
                                    {u"", Verdict::LengthWarning},
                                });
}

// Every valid number gives 1, including the 22-character one. A number with a digit swapped or
// changed gives some other value. Text with an inner blank and empty text both give 0.
TEST(Iban, PiecewiseRemainderMatchesTheWholeNumber) {
    // Remainders of the whole rearranged numbers, worked out independently.
    EXPECT_EQ(Iban::remainder(u"IT60X0542811101000000123456"), 1);
    EXPECT_EQ(Iban::remainder(u"IT60X0542811101000000123465"), 50);
    EXPECT_EQ(Iban::remainder(u"IT06X0542811101000000123456"), 44);
    EXPECT_EQ(Iban::remainder(u"IT60X0542811101000000123457"), 28);
    EXPECT_EQ(Iban::remainder(u"GB82WEST12345698765432"), 1);
    EXPECT_EQ(Iban::remainder(u"IT60 X0542811101000000123456"), 0);
    EXPECT_EQ(Iban::remainder(u""), 0);
}

// Each message is a single sentence, with no \r\n pair, unlike those of the VAT and card checks.
TEST(Iban, Messages) {
    EXPECT_EQ(Iban::check(u"IT60X0542811101000000123456").message,
              QString::fromUtf16(u"L'IBAN digitato è VALIDO."));
    EXPECT_EQ(Iban::check(u"IT60X0542811101000000123465").message,
              QString::fromUtf16(u"Attenzione: l'IBAN digitato è ERRATO!"));
    EXPECT_EQ(Iban::check(u"IT60").message,
              QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."));
}
