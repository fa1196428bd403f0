/*
 * Checks the one-line summary built from a work-order record. The line is made of fixed-width
 * columns, padded and cut, that end in a total which is never cut. The tests also cover reading
 * fields up to their zero byte, comparing lines trimmed, the unpaid test on the paid flag, the
 * store that keeps lines as bytes, and the archive scan that finds records by a chosen line.
 * Records come from Sheet values through recordOf. The byte-store test and the scan test share one
 * list of tricky sheets, so the order of that list fixes the record positions 1 to 4 that the scan
 * test expects.
 */
#include "SearchFixture.h"

#include "archive/SummaryLine.h"
#include "archive/SummaryLines.h"
#include "archive/SummaryScan.h"
#include "archive/WorkOrderLists.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

// Builds the line through the same shared summaryLine object the windows use, on a record made by
// recordOf.
QString lineOf(const Sheet& s) {
    return WorkOrderLists::summaryLine().build(recordOf(s).data());
}

} // namespace

TEST(SummaryLineTest, ColumnsArePaddedAndCutToTheirWidths) {
    Sheet full{QStringLiteral("101"),         QStringLiteral("05/03/2024"), QStringLiteral("ROSSI MARIO"),
               QStringLiteral("0521 123456"), QStringLiteral("Fiat Panda"), QStringLiteral("AB123CD"),
               QStringLiteral("1250,00")};
    // Each column is padded to its width: number, date and plate take 10, client and vehicle take
    // 25, and the phone takes 14. Each label follows two blanks, and the total comes after the
    // euro sign with no width at all.
    EXPECT_EQ(lineOf(full),
              QStringLiteral("Scheda n. 101         Data: 05/03/2024  Cliente: ROSSI MARIO           "
                             "     Tel. 0521 123456     Fiat Panda                 Targa: AB123CD  "
                             "   \u20AC 1250,00"));

    // Stored blanks never reach the line; long texts lose their tail; the total is never cut.
    Sheet odd{QStringLiteral("2024/000123456"),
              QStringLiteral(" 5/3/2024 "),
              QStringLiteral("  Carrozzeria Città di Forlì snc  "),
              QStringLiteral("+39 0543 123456 int. 2"),
              QStringLiteral("Alfa Romeo Giulietta 1.6 JTDm Sprint"),
              QStringLiteral("ZA 123 BC XY"),
              QStringLiteral(" 1234567890,50 ")};
    // Worked cuts: the number keeps its first 10 characters, giving 2024/00012. The client is
    // trimmed and then cut at 25, ending in "Forl". The phone stops at 14, giving +39 0543 12345.
    // The total keeps all its digits once trimmed.
    EXPECT_EQ(lineOf(odd),
              QStringLiteral("Scheda n. 2024/00012  Data: 5/3/2024    Cliente: Carrozzeria Città di F"
                             "orl  Tel. +39 0543 12345  Alfa Romeo Giulietta 1.6   Targa: ZA 123 BC "
                             "  \u20AC 1234567890,50"));

    // An empty total leaves the line ending after the euro sign's space.
    Sheet empty;
    // A default Sheet has a total and the plate AA000AA, so only the total is cleared here.
    empty.totale.clear();
    EXPECT_TRUE(lineOf(empty).endsWith(QStringLiteral("Targa: AA000AA     \u20AC ")));
    EXPECT_TRUE(
        lineOf(Sheet{}).startsWith(QStringLiteral("Scheda n.             Data:             Cliente:  ")));
}

TEST(SummaryLineTest, TheFieldIsReadUpToItsZeroByteWithoutTouchingTheRest) {
    Record r = recordOf(Sheet{QStringLiteral("1")});
    // An earlier, longer number left its tail after the zero byte: it must not show.
    r.setText(WorkOrderField::NumScheda, QStringLiteral("LONGNUMBER"));
    // The second, shorter write leaves the tail of LONGNUMBER after its zero byte, and that tail
    // must not reach the line.
    r.setText(WorkOrderField::NumScheda, QStringLiteral("7"));
    // The 7 is followed by nine blanks, filling the 10-character number column.
    EXPECT_TRUE(
        WorkOrderLists::summaryLine().build(r.data()).startsWith(QStringLiteral("Scheda n. 7         ")));
}

TEST(SummaryLineTest, LinesAreComparedTrimmed) {
    // Only whitespace at the ends is ignored: blanks, tabs, CR and LF. A difference inside the
    // line, even one blank more, makes the lines differ.
    EXPECT_TRUE(SummaryLine::same(u"Scheda n. 1  \u20AC ", u"Scheda n. 1  \u20AC"));
    EXPECT_TRUE(SummaryLine::same(u"\tx\r\n", u"x"));
    EXPECT_FALSE(SummaryLine::same(u"Scheda n. 1  ", u"Scheda n. 1 2"));
    EXPECT_FALSE(SummaryLine::same(u"a b", u"a  b"));
}

TEST(SummaryLineTest, OnlyAPaidFlagOfNoIsUnpaid) {
    // The three bytes of the field as they lie in the record; a field with no zero byte is read whole.
    struct Case {
        // Three field bytes plus room for the literal's zero. A three-letter literal such as "Non"
        // fills all three bytes with no zero byte.
        const char bytes[4];
        bool unpaid;
    };
    // Only No, with or without blanks round it, counts as unpaid. Lower-case no, a lone N, a
    // longer Non, an empty field and the other flag value do not.
    const Case cases[] = {{"No", true}, {"No ", true}, {" No", true}, {"S\xEC", false},
                          {"", false},  {"no", false}, {"N", false},  {"Non", false}};
    const FieldDef& pagato = Layouts::interventi().fields[WorkOrderField::Pagato];
    for (const Case& c : cases) {
        Record r = recordOf(Sheet{});
        // Only the three flag bytes are overwritten; the rest of the default record stays as
        // recordOf made it.
        std::memcpy(r.data() + pagato.offset, c.bytes, 3);
        EXPECT_EQ(WorkOrderLists::isUnpaid(r.data()), c.unpaid) << c.bytes;
    }
}

namespace {

// Records whose lines are easy to get wrong once lines are kept as bytes: the euro sign and accented
// letters, the bytes the code page leaves undefined, a column cut in the middle of accented text,
// control characters inside a column, and empty fields.
struct Tricky {
    Sheet sheet;
    QString line;
};

// The line from its seven column texts, already trimmed.
QString expectedLine(const std::array<QString, 7>& c) {
    // leftJustified with truncation pads short texts and cuts long ones to exactly the width, as
    // the line's columns are built.
    auto col = [](const QString& text, int width) {
        return text.leftJustified(width, QLatin1Char(' '), true);
    };
    return QString(QStringLiteral("Scheda n. ") + col(c[0], 10) + QStringLiteral("  Data: ") + col(c[1], 10) +
                   QStringLiteral("  Cliente: ") + col(c[2], 25) + QStringLiteral("  Tel. ") + col(c[3], 14) +
                   QStringLiteral("  ") + col(c[4], 25) + QStringLiteral("  Targa: ") + col(c[5], 10) +
                   QStringLiteral("  \u20AC ") + c[6]);
}

// stored is what goes into the record and shown is what the line must display, so cutting and
// trimming can be written out separately.
Tricky tricky(const std::array<QString, 7>& stored, const std::array<QString, 7>& shown) {
    return {Sheet{stored[0], stored[1], stored[2], stored[3], stored[4], stored[5], stored[6]},
            expectedLine(shown)};
}

const std::vector<Tricky>& trickySheets() {
    // The list is built once and kept static, so every test sees the same sheets in the same
    // order.
    static const std::vector<Tricky> sheets = [] {
        const std::array<QString, 7> accented = {QStringLiteral("\u20AC1"),
                                                 QStringLiteral("01/02/2024"),
                                                 QStringLiteral("Citt\u00E0 di Forl\u00EC \u20AC"),
                                                 QStringLiteral("\u00E8\u00C8"),
                                                 QStringLiteral("\u0152uvre \u0161"),
                                                 QStringLiteral("\u00D8"),
                                                 QStringLiteral("1.234,\u00BD")};
        // These characters sit where the code page has no defined byte meaning. The phone column
        // holds a plain "?" that the foreign-character case below replaces.
        const std::array<QString, 7> undefined = {
            QStringLiteral("\u0081"),   QStringLiteral("\u008D\u008F\u0090\u009D"),
            QStringLiteral("A\u0081B"), QStringLiteral("?"),
            QStringLiteral("x\u008Dy"), QStringLiteral("\u009D"),
            QStringLiteral("\u0081")};
        const std::array<QString, 7> empty;
        return std::vector<Tricky>{
            tricky(accented, accented),
            tricky(undefined, undefined),
            tricky({QStringLiteral("12345678901234"), QStringLiteral(" 1 "),
                    QStringLiteral("  Societ\u00E0 Cooperativa Carrozzieri Riuniti"), QStringLiteral("a\tb"),
                    QStringLiteral("M\u00E9gane \u00C9\t"), QStringLiteral("AB 123\tCD"),
                    QStringLiteral("\t7\t")},
                   {QStringLiteral("1234567890"), QStringLiteral("1"),
                    QStringLiteral("Societ\u00E0 Cooperativa Carro"), QStringLiteral("a\tb"),
                    QStringLiteral("M\u00E9gane \u00C9"), QStringLiteral("AB 123\tCD"), QStringLiteral("7")}),
            tricky(empty, empty),
        };
    }();
    return sheets;
}

} // namespace

TEST(SummaryLineTest, KeptBytesDecodeToTheBuiltLineCharacterForCharacter) {
    const SummaryLine& line = WorkOrderLists::summaryLine();
    // appendTo keeps each line as bytes; text() must turn those bytes back into exactly what
    // build() gives.
    SummaryLines kept;
    for (const Tricky& t : trickySheets())
        line.appendTo(recordOf(t.sheet).data(), kept);
    ASSERT_EQ(kept.size(), static_cast<qsizetype>(trickySheets().size()));
    qsizetype longest = 0;
    for (qsizetype row = 0; row < kept.size(); ++row) {
        const Tricky& t = trickySheets()[static_cast<std::size_t>(row)];
        EXPECT_EQ(line.build(recordOf(t.sheet).data()), t.line) << row;
        EXPECT_EQ(kept.text(row), t.line) << row;
        // One byte per character, so the kept byte count equals the line's length.
        EXPECT_EQ(kept.bytes(row).size(), t.line.size()) << row;
        longest = std::max(longest, t.line.size());
    }
    // longest is the character length of the widest line kept.
    EXPECT_EQ(kept.longest(), longest);
    // A store rebuilt from the texts must give the same texts back.
    EXPECT_EQ(kept.texts(), SummaryLines(kept.texts()).texts());
}

TEST(SummaryLineTest, OpeningComparesTheChosenTextWithEveryLineTrimmed) {
    TempProgramFolder folder;
    {
        // The archive lives in its own scope, so its file is closed before the scan opens it
        // again.
        ArchiveFile archive(Layouts::interventi());
        for (const Tricky& t : trickySheets())
            archive.append(recordOf(t.sheet));
        // Positions count from 1: the four tricky sheets land at 1 to 4, and this repeat of the
        // second sheet lands at 5.
        archive.append(recordOf(trickySheets()[1].sheet)); // the same line again, later
    }
    // Opens the archive anew for each search and collects the position of every record whose line
    // matches chosen once both are trimmed.
    auto positionsOf = [](QStringView chosen) {
        ArchiveFile archive(Layouts::interventi());
        std::vector<qint64> found;
        SummaryScan::forEachWithLine(archive, WorkOrderLists::summaryLine(), chosen,
                                     [&](const char*, qint64 position) { found.push_back(position); });
        return found;
    };
    using P = std::vector<qint64>;
    EXPECT_EQ(positionsOf(trickySheets()[0].line), P{1});
    // Blanks and a tab round the chosen text are ignored, as in SummaryLine::same.
    EXPECT_EQ(positionsOf(QString(QStringLiteral("  ") + trickySheets()[0].line + QStringLiteral("\t"))),
              P{1});
    // Both records with that line are found, in archive order.
    EXPECT_EQ(positionsOf(trickySheets()[1].line), (P{2, 5}));
    EXPECT_EQ(positionsOf(trickySheets()[2].line), P{3});
    EXPECT_EQ(positionsOf(trickySheets()[3].line), P{4});
    // The undefined bytes are characters of their own, not the "?" stored for a missing one.
    QString questioned = trickySheets()[1].line;
    questioned.replace(QChar(0x81), QLatin1Char('?'));
    EXPECT_EQ(positionsOf(questioned), P{});
    // A character the code page lacks is in no line, even where "?" stands in the record.
    QString foreign = trickySheets()[1].line;
    foreign.replace(QStringLiteral("Tel. ?"), QStringLiteral("Tel. \u0100"));
    EXPECT_EQ(positionsOf(foreign), P{});
}
