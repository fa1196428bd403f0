/*
 * Tests the text helpers: Cp1252 encoding and decoding of every byte, TextRules trimming,
 * ASCII-only case changes and folded substring search, and Formats dates and amounts written and
 * parsed in one fixed format whatever the system locale.
 */
#include "archive/Cp1252.h"
#include "archive/Formats.h"
#include "archive/TextRules.h"

#include <gtest/gtest.h>

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
    // All 256 byte values, the undefined ones included, must come back unchanged.
    QByteArray all(256, '\0');
    for (int b = 0; b < 256; ++b)
        all[b] = static_cast<char>(b);
    EXPECT_EQ(Cp1252::encode(Cp1252::decode(all)), all);
}

TEST(Cp1252, CharactersAndTheirBytes) {
    struct Case {
        const char16_t* text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {u"€", "\x80"},
        {u"Sì", "S\xEC"},
        {u"‚ƒ„…", "\x82\x83\x84\x85"},
        {u"Œœ Ÿ", "\x8C\x9C \x9F"},
        {u"àèéìòù", "\xE0\xE8\xE9\xEC\xF2\xF9"},
        {u"\u0081\u009D", "\x81\x9D"}, // the undefined bytes read and write as themselves
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(Cp1252::encode(text), c.bytes) << text.toStdString();
        EXPECT_EQ(Cp1252::decode(c.bytes), text) << text.toStdString();
    }
}

TEST(Cp1252, UnrepresentableCharactersBecomeOneQuestionMarkEach) {
    // Each character outside the code page becomes exactly one '?'.
    EXPECT_EQ(Cp1252::encode(QString::fromUtf16(u"Ā→ł")), QByteArray("???"));
    // A character outside the basic plane is one character, so one replacement.
    EXPECT_EQ(Cp1252::encode(QString::fromUtf16(u"a😀b")), QByteArray("a?b"));
}

TEST(TextRules, TrimRemovesCodesUpTo32Only) {
    // Codes 0 to 32 go from both ends; 0x1F and 0x01 count as blanks.
    EXPECT_EQ(TextRules::trim(u" \t\r\n\x01Rossi\x1f  "), QStringLiteral("Rossi"));
    EXPECT_EQ(TextRules::trim(u"  a  b  "), QStringLiteral("a  b"));
    // A no-break space is not a control character: it stays.
    EXPECT_EQ(TextRules::trim(u"\u00A0a"), QString::fromUtf16(u"\u00A0a"));
    // The byte form trims the same way: the zero byte goes, the inner blank and 0x7F stay.
    EXPECT_EQ(TextRules::trim(QByteArrayView("\0 x \x7f", 5)), QByteArrayView("x \x7f"));
}

TEST(TextRules, CaseTouchesAsciiLettersOnly) {
    // Only a to z and A to Z change; ò, à and È stay as they are.
    EXPECT_EQ(TextRules::upper(u"niccolò àÈ z"), QString::fromUtf16(u"NICCOLò àÈ Z"));
    EXPECT_EQ(TextRules::lower(u"NICCOLÒ Z"), QString::fromUtf16(u"niccolÒ z"));
}

TEST(TextRules, ContainsFoldedMatchesAsciiCaseInsensitiveSubstrings) {
    struct Case {
        const char* haystack;
        const char* needle;
        bool found;
    };
    // An empty needle is always found; "aAaAab" finding "aab" shows the search restarts after a
    // partial match that fails.
    const Case cases[] = {
        {"Carrozzeria ROSSI", "rossi", true},
        {"Carrozzeria ROSSI", "ross i", false},
        {"abc", "", true},
        {"", "a", false},
        {"ab", "abc", false},
        {"aAaAab", "aab", true},
        {"\xC8"
         "a",
         "\xE8"
         "a",
         false}, // È and è are different letters to the search
        {"05/03/2024", "03/2024", true},
        {"xyz", "z", true},
        {"Zz", "zz", true},
        {" leading", " lead", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextRules::containsFolded(c.haystack, c.needle), c.found)
            << c.haystack << " / " << c.needle;
}

TEST(Formats, DatesAndAmountsIgnoreTheSystemLocale) {
    EXPECT_EQ(Formats::date(QDate(2024, 3, 5)), QStringLiteral("05/03/2024"));
    // Two decimals with a comma; parsing accepts the comma but not a dot, and takes more than two
    // decimals, so "12,345" is 12.345.
    EXPECT_EQ(Formats::amount(1234.5), QStringLiteral("1234,50"));
    EXPECT_EQ(Formats::parseAmount(u"12,345"), 12.345);
    EXPECT_FALSE(Formats::parseAmount(u"1.5").has_value());
}

TEST(Formats, ParseDateAcceptsRealDaysOfTheCalendarOnly) {
    struct Case {
        const char* text;
        QDate date; // not valid: no date
    };
    // Day and month may have one or two digits, the year exactly four; 1900 is not a leap year
    // because a century is one only when divisible by 400, as 2000 is. Nothing before or after the
    // date is accepted, a blank included.
    const Case cases[] = {
        {"15/03/2024", QDate(2024, 3, 15)},
        {"5/3/2024", QDate(2024, 3, 5)},
        {"29/02/2024", QDate(2024, 2, 29)}, // a leap year
        {"29/02/2023", {}},
        {"29/02/1900", {}}, // a century, not a leap year
        {"29/02/2000", QDate(2000, 2, 29)},
        {"31/04/2025", {}},
        {"31/12/2025", QDate(2025, 12, 31)},
        {"00/01/2024", {}},
        {"01/13/2024", {}},
        {"01/01/0000", {}},
        {"05/03/24", {}},
        {"005/03/2024", {}},
        {"05-03-2024", {}},
        {"05/03/2024/", {}},
        {" 05/03/2024", {}}, // fields are trimmed before
        {"5/3/2024x", {}},
        {"", {}},
        {"prossimo anno", {}},
    };
    for (const Case& c : cases) {
        const std::optional<QDate> parsed = Formats::parseDate(c.text);
        // Checking both the value and has_value fails if an invalid date is returned inside the
        // optional.
        EXPECT_EQ(parsed.value_or(QDate()), c.date) << c.text;
        EXPECT_EQ(parsed.has_value(), c.date.isValid()) << c.text;
    }
}
