#include "lists/ListFind.h"
#include "archive/SummaryLines.h"
#include "lists/SummaryList.h"
#include "support/UiFakes.h"

#include <gtest/gtest.h>

namespace {

struct FindFixture : ::testing::Test {
    UiFakes ui;
    SummaryList list;
    ListFind find;

    qsizetype run(const QString& word) {
        find.run(&list, list, word);
        return list.selectedRow();
    }
};

} // namespace

TEST_F(FindFixture, TheSameWordStepsThroughEveryMatchAndWraps) {
    list.setLines({QStringLiteral("alpha one"), QStringLiteral("beta"), QStringLiteral("x ALPHA two"),
                   QStringLiteral("gamma"), QStringLiteral("Alpha three")});
    EXPECT_EQ(list.selectedRow(), -1);
    // A new word starts at the first line and tests it first.
    EXPECT_EQ(run(QStringLiteral("alpha")), 0);
    EXPECT_EQ(run(QStringLiteral("alpha")), 2);
    EXPECT_EQ(run(QStringLiteral("ALPHA")), 4); // the same word once lower-cased
    EXPECT_EQ(run(QStringLiteral("alpha")), 0); // from the last line round to the first
    // A new word starts again from the top, whatever is selected.
    list.selectRow(3);
    EXPECT_EQ(run(QStringLiteral("alpha t")), 2);
    EXPECT_EQ(run(QStringLiteral("alpha t")), 4);
    // The only matching line, selected, is found again when the search comes back round to it.
    EXPECT_EQ(run(QStringLiteral("beta")), 1);
    EXPECT_EQ(run(QStringLiteral("beta")), 1);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FindFixture, AWordFoundNowhereLeavesTheSelectionWhereItWas) {
    list.setLines({QStringLiteral("uno"), QStringLiteral("due"), QStringLiteral("tre")});
    list.selectRow(1);
    EXPECT_EQ(run(QStringLiteral("quattro")), 1);
    EXPECT_EQ(run(QStringLiteral("quattro")), 1);
    // With nothing selected the first line is selected before searching, and stays so.
    list.selectRow(-1);
    EXPECT_EQ(run(QStringLiteral("cinque")), 0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FindFixture, OnlyAsciiLettersAreFoldedAndBlanksCount) {
    list.setLines(
        {QStringLiteral("Città di Forlì"), QStringLiteral("CITTÀ DI FORLÌ"), QStringLiteral("cittàdi")});
    EXPECT_EQ(run(QStringLiteral("CITTà")), 0);
    EXPECT_EQ(run(QStringLiteral("CITTà")), 2);
    EXPECT_EQ(run(QStringLiteral("cittÀ")), 1); // À is not à
    EXPECT_EQ(run(QStringLiteral("cittÀ")), 1);
    EXPECT_EQ(run(QStringLiteral("tà d")), 0); // the word is not trimmed: "cittàdi" has no space
    EXPECT_EQ(run(QStringLiteral("tà d")), 0);
}

TEST_F(FindFixture, AnEmptyListIsToldAndTheWordIsNotRemembered) {
    run(QStringLiteral("alpha"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Plain);
    EXPECT_EQ(ui.messages[0].text,
              QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    // Had "alpha" been remembered, this find would start after the first line.
    list.setLines({QStringLiteral("alpha"), QStringLiteral("alpha")});
    EXPECT_EQ(run(QStringLiteral("alpha")), 0);
}

TEST_F(FindFixture, ForgettingTheWordStartsTheSameWordFromTheTop) {
    list.setLines({QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a3")});
    run(QStringLiteral("a"));
    EXPECT_EQ(run(QStringLiteral("a")), 1);
    find.forget();
    EXPECT_EQ(run(QStringLiteral("a")), 0);
}

TEST(ListFindBytes, TheBytesFindAnswersAsTheTextFind) {
    // Lines as lists build them: every character one of the code page's, the undefined bytes
    // included; the "?" of a stored missing character is a plain "?".
    const QStringList texts = {QStringLiteral("Scheda n. 1  \u20AC 12,50"),
                               QStringLiteral("Citt\u00E0 di FORL\u00CC"),
                               QStringLiteral("A\u0081B x\u008Dy"),
                               QStringLiteral("what? \u0152UVRE"),
                               QStringLiteral("tab\there"),
                               QStringLiteral("")};
    const SummaryLines bytes(texts);
    ASSERT_EQ(bytes.texts(), texts);
    // The view is given each row's text decoded.
    SummaryList list;
    list.setLines(bytes);
    for (int row = 0; row < texts.size(); ++row)
        EXPECT_EQ(list.model()->data(list.model()->index(row, 0)).toString(), texts[row]);
    struct Case {
        QString lowerWord;
        qsizetype first; // the row a new word selects
    };
    const Case cases[] = {
        {QStringLiteral("\u20AC 12"), 0},
        {QStringLiteral("forl\u00CC"), 1},
        {QStringLiteral("forl\u00EC"), -1},
        {QStringLiteral("\u0081b"), 2},
        {QStringLiteral("?"), 3},
        {QStringLiteral("\u0152uvre"), 3},
        {QStringLiteral("\u0153uvre"), -1}, // œ is not Œ
        {QStringLiteral("\t"), 4},
        {QString(), 0},
        {QStringLiteral("b x\u008dy"), 2},
        // Characters the code page lacks, which would be stored as "?": in no line.
        {QStringLiteral("\u0100"), -1},
        {QStringLiteral("what\u0100"), -1},
        {QStringLiteral("\U0001F600"), -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ListFind::next(bytes, 0, c.lowerWord, false), c.first) << c.lowerWord.toStdString();
        for (qsizetype selected = 0; selected < texts.size(); ++selected)
            for (const bool continuing : {false, true})
                EXPECT_EQ(ListFind::next(bytes, selected, c.lowerWord, continuing),
                          ListFind::next(texts, selected, c.lowerWord, continuing))
                    << c.lowerWord.toStdString() << ' ' << selected << ' ' << continuing;
    }
}
