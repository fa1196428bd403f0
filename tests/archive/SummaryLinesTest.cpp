#include "archive/SummaryLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

std::vector<QByteArray> sortedBytes(const std::vector<QByteArray>& lines) {
    SummaryLines kept;
    for (const QByteArray& line : lines)
        kept.append(line);
    kept.sort();
    std::vector<QByteArray> out;
    for (qsizetype row = 0; row < kept.size(); ++row)
        out.push_back(kept.bytes(row).toByteArray());
    return out;
}

// The order by its definition: byte by byte, a to z as capitals, the rest by code, shorter first.
bool lessByDefinition(const QByteArray& a, const QByteArray& b) {
    auto key = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 'a' && u <= 'z' ? u - ('a' - 'A') : u;
    };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [&](char x, char y) { return key(x) < key(y); });
}

} // namespace

TEST(SummaryLinesSort, LettersWithoutCaseOtherBytesByTheirWindows1252Code) {
    const std::vector<QByteArray> lines = {
        "Rossi",     "\x80uro", "ab", "_x", "\xE0 la carte", "ROSSI", "Z", "a b", "\xC8lite", "a",
        "\xE9t\xE9", "rossi",   "",   "0",  "Rossi",
    };
    // "_" lies between the capitals and the small letters: a letter compared as a capital comes first.
    // The euro sign (0x80) before È (0xC8), à (0xE0) and é (0xE9); equal lines keep their order.
    const std::vector<QByteArray> expected = {
        "",      "0", "a",  "a b",     "ab",       "Rossi",         "ROSSI",     "rossi",
        "Rossi", "Z", "_x", "\x80uro", "\xC8lite", "\xE0 la carte", "\xE9t\xE9",
    };
    EXPECT_EQ(sortedBytes(lines), expected);
}

TEST(SummaryLinesSort, AgreesWithTheDefinitionOnLinesWithLongSharedBeginnings) {
    // Lines like a list's: long shared beginnings, padded columns, lines that are the beginning of
    // others, zero bytes and bytes above 0x7F, many equal lines in different cases.
    std::mt19937 random(1252);
    const QByteArray alphabet("aAbB _\0\xE0\x80zZ", 11);
    const std::vector<QByteArray> stems = {"", "Autovettura         ", "Autovettura         Fiat Panda",
                                           "ROSSI MARIO                   ", "Rossi Mario"};
    std::vector<QByteArray> lines;
    for (int i = 0; i < 5000; ++i) {
        QByteArray line = stems[random() % stems.size()];
        const int extra = static_cast<int>(random() % 24);
        for (int k = 0; k < extra; ++k)
            line.append(alphabet[static_cast<qsizetype>(random() % alphabet.size())]);
        lines.push_back(line);
    }
    std::vector<QByteArray> expected = lines;
    std::stable_sort(expected.begin(), expected.end(), lessByDefinition);
    const std::vector<QByteArray> got = sortedBytes(lines);
    EXPECT_EQ(got, expected);

    // Equal in the order, different in case: the archive's order is kept.
    std::vector<QByteArray> cases;
    for (int i = 0; i < 100; ++i)
        cases.push_back(QByteArray("Autovettura         Fiat Panda  Targa: ") + (i % 2 ? "ab" : "AB") +
                        QByteArray::number(i % 3));
    std::vector<QByteArray> stable = cases;
    std::stable_sort(stable.begin(), stable.end(), lessByDefinition);
    EXPECT_EQ(sortedBytes(cases), stable);
}
