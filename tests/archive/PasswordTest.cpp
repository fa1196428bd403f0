/*
 * Tests Password: scramble turns each character into two hex digits through a key chain,
 * unscramble reads them back and rejects bad digits, normalizedEntry prepares a typed entry, and
 * the shipped resource file holds the initial password under Password::section and Password::key.
 */
#include "archive/Password.h"
#include "archive/IniFile.h"

#include <gtest/gtest.h>

TEST(Password, ScramblesByTheKeyChain) {
    // Worked by hand: K = 7395 (0x1CE3); 'A' ^ 0x1C = 0x5D; K = (0x5D + 7395) * 87994 + 74337 mod 65536
    // = 0x22E1; 'B' ^ 0x22 = 0x60.
    EXPECT_EQ(Password::scramble(u"AB"), QStringLiteral("5D60"));
    // An empty password scrambles to an empty string.
    EXPECT_EQ(Password::scramble(u""), QString());
}

TEST(Password, UnscrambleReadsWhatScrambleWrote) {
    const QString texts[] = {QStringLiteral("CHIAVEINIZIALE"), QStringLiteral("A"),
                             QString::fromUtf16(u"PERCHÉ €URO"),
                             QString(300, QLatin1Char('X')) + QStringLiteral("YZ")};
    for (const QString& text : texts) {
        const QString hex = Password::scramble(text);
        // Two hex digits per character, even for the 302-character text.
        EXPECT_EQ(hex.size(), 2 * text.size()); // every character, however long the password
        EXPECT_EQ(Password::unscramble(hex), text);
        // Lower-case hex digits are read as well.
        EXPECT_EQ(Password::unscramble(hex.toLower()), text);
        EXPECT_EQ(Password::unscramble(QString(hex + QLatin1Char('7'))),
                  text); // a lone last digit is ignored
    }
    // A non-hex digit, or a blank before the digits, gives no password at all.
    EXPECT_EQ(Password::unscramble(u"5D6G"), std::nullopt);
    EXPECT_EQ(Password::unscramble(u" 5D6"), std::nullopt);
}

TEST(Password, EntriesCompareTrimmedAndUpperCased) {
    EXPECT_EQ(Password::normalizedEntry(u"  chiaveIniziale \t"), QStringLiteral("CHIAVEINIZIALE"));
    // Only ASCII letters are upper-cased; é stays as typed.
    EXPECT_EQ(Password::normalizedEntry(u"perché"), QString::fromUtf16(u"PERCHé"));
}

TEST(Password, ShippedFileHoldsTheInitialPassword) {
    const QString value =
        IniFile::read(QStringLiteral(TORVALE_SOURCE_DIR "/resources/unins000.dll"),
                      QLatin1StringView(Password::section), QLatin1StringView(Password::key));
    EXPECT_EQ(Password::unscramble(value), QStringLiteral("CHIAVEINIZIALE"));
}
