#include "SearchFixture.h"

#include "archive/SummaryLine.h"
#include "archive/WorkOrderLists.h"

#include <cstring>

namespace {

QString lineOf(const Sheet& s) {
    return WorkOrderLists::summaryLine().build(recordOf(s).data());
}

} // namespace

TEST(SummaryLineTest, ColumnsArePaddedAndCutToTheirWidths) {
    Sheet full{QStringLiteral("101"),         QStringLiteral("05/03/2024"), QStringLiteral("ROSSI MARIO"),
               QStringLiteral("0521 123456"), QStringLiteral("Fiat Panda"), QStringLiteral("AB123CD"),
               QStringLiteral("1250,00")};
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
    EXPECT_EQ(lineOf(odd),
              QStringLiteral("Scheda n. 2024/00012  Data: 5/3/2024    Cliente: Carrozzeria Città di F"
                             "orl  Tel. +39 0543 12345  Alfa Romeo Giulietta 1.6   Targa: ZA 123 BC "
                             "  \u20AC 1234567890,50"));

    // An empty total leaves the line ending after the euro sign's space.
    Sheet empty;
    empty.totale.clear();
    EXPECT_TRUE(lineOf(empty).endsWith(QStringLiteral("Targa: AA000AA     \u20AC ")));
    EXPECT_TRUE(
        lineOf(Sheet{}).startsWith(QStringLiteral("Scheda n.             Data:             Cliente:  ")));
}

TEST(SummaryLineTest, TheFieldIsReadUpToItsZeroByteWithoutTouchingTheRest) {
    Record r = recordOf(Sheet{QStringLiteral("1")});
    // An earlier, longer number left its tail after the zero byte: it must not show.
    r.setText(WorkOrderField::NumScheda, QStringLiteral("LONGNUMBER"));
    r.setText(WorkOrderField::NumScheda, QStringLiteral("7"));
    EXPECT_TRUE(
        WorkOrderLists::summaryLine().build(r.data()).startsWith(QStringLiteral("Scheda n. 7         ")));
}

TEST(SummaryLineTest, LinesAreComparedTrimmed) {
    EXPECT_TRUE(SummaryLine::same(u"Scheda n. 1  \u20AC ", u"Scheda n. 1  \u20AC"));
    EXPECT_TRUE(SummaryLine::same(u"\tx\r\n", u"x"));
    EXPECT_FALSE(SummaryLine::same(u"Scheda n. 1  ", u"Scheda n. 1 2"));
    EXPECT_FALSE(SummaryLine::same(u"a b", u"a  b"));
}

TEST(SummaryLineTest, OnlyAPaidFlagOfNoIsUnpaid) {
    // The three bytes of the field as they lie in the record; a field with no zero byte is read whole.
    struct Case {
        const char bytes[4];
        bool unpaid;
    };
    const Case cases[] = {{"No", true}, {"No ", true}, {" No", true}, {"S\xEC", false},
                          {"", false},  {"no", false}, {"N", false},  {"Non", false}};
    const FieldDef& pagato = Layouts::interventi().fields[WorkOrderField::Pagato];
    for (const Case& c : cases) {
        Record r = recordOf(Sheet{});
        std::memcpy(r.data() + pagato.offset, c.bytes, 3);
        EXPECT_EQ(WorkOrderLists::isUnpaid(r.data()), c.unpaid) << c.bytes;
    }
}
