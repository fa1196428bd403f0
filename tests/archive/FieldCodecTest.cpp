/*
 * Tests the field codec through Record: fixture files are cut into records and checked for the
 * texts and flags they decode to, text fields are written over a buffer of 'x' to show exactly
 * which bytes change, flags are checked in their fixed stored forms, and every field of every
 * layout is written and read back. The helpers load whole fixture files from the test data folder
 * and copy out the record at a 1-based position.
 */
#include "archive/FieldCodec.h"
#include "archive/Cp1252.h"
#include "archive/Layouts.h"
#include "archive/Record.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray fixture(const char* name) {
    QFile f(QStringLiteral(TORVALE_TEST_DATA "/") + QLatin1StringView(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    // EXPECT rather than ASSERT, so the test continues after a failed open.
    return f.readAll();
}

Record recordOf(const Layout& layout, const QByteArray& file, int pos) {
    Record r(layout);
    // Positions count from 1: record 1 starts at byte 0 and record 2 at recordSize.
    std::memcpy(r.data(), file.constData() + (pos - 1) * layout.recordSize,
                static_cast<size_t>(layout.recordSize));
    return r;
}

QByteArray fieldBytes(const Record& r, int field) {
    const FieldDef& f = r.layout().fields[field];
    // Returns the stored bytes of the field, length byte or terminator included, not its decoded
    // text.
    return r.bytes().mid(f.offset, f.width);
}

} // namespace

TEST(FieldCodec, ClientFixtureReadsAsAWindowShowsIt) {
    const QByteArray file = fixture("clienti.pro");
    const Record first = recordOf(Layouts::clienti(), file, 1);
    EXPECT_EQ(first.text(ClientField::Cognome), QStringLiteral("Rossi")); // stored blanks trimmed
    EXPECT_EQ(first.text(ClientField::Nome), QString::fromUtf16(u"Niccolò"));
    EXPECT_EQ(first.text(ClientField::ComuneRes), QString::fromUtf16(u"Forlì"));
    EXPECT_EQ(first.text(ClientField::Note), QString::fromUtf16(u"Preventivo 150 € già pagato"));
    EXPECT_EQ(first.text(ClientField::Targa), QStringLiteral("AB123CD"));
    EXPECT_EQ(first.text(ClientField::Email), QString()); // garbage after a zero length is ignored
    EXPECT_EQ(first.flag(ClientField::Ricontatta), true);

    const Record second = recordOf(Layouts::clienti(), file, 2);
    // A length byte of 200 in a 50-character field reads 50 characters and stops at the field's end.
    const QString damaged = second.text(ClientField::Cognome);
    EXPECT_TRUE(damaged.startsWith(QStringLiteral("Bianchi")));
    EXPECT_LE(damaged.size(), 50);
    EXPECT_EQ(second.text(ClientField::Nome), QStringLiteral("Anna"));
    // A flag whose bytes match neither stored form reads as no value rather than false.
    EXPECT_EQ(second.flag(ClientField::Ricontatta), std::nullopt);

    EXPECT_EQ(recordOf(Layouts::clienti(), file, 3).flag(ClientField::Ricontatta), false);
}

TEST(FieldCodec, WorkOrderFixtureReadsAsAWindowShowsIt) {
    const QByteArray file = fixture("interventi.pro");
    const Record first = recordOf(Layouts::interventi(), file, 1);
    EXPECT_EQ(first.text(WorkOrderField::Cliente), QString::fromUtf16(u"Niccolò Rossi"));
    EXPECT_EQ(first.text(WorkOrderField::Totale), QStringLiteral("1.234,50"));
    EXPECT_EQ(first.text(WorkOrderField::Interventi), QStringLiteral("Lattoneria portiera\r\nVerniciatura"));
    EXPECT_EQ(first.flag(WorkOrderField::Pagato), true);
    EXPECT_EQ(first.text(WorkOrderField::Note), QString());

    const Record second = recordOf(Layouts::interventi(), file, 2);
    // No zero byte in the field: all 51 bytes are the text.
    EXPECT_EQ(second.text(WorkOrderField::NumScheda), QString(51, QLatin1Char('7')));
    EXPECT_EQ(second.flag(WorkOrderField::Pagato), std::nullopt); // "Si" without the accent
}

TEST(FieldCodec, NulTerminatedWritesTextUntrimmedCutToNAndLeavesTheTail) {
    struct Case {
        QString text;
        QByteArray expected; // the field's 11 bytes after writing over a buffer of 'x'
    };
    // Text is written untrimmed, cut to 10 characters and followed by one zero byte, and every
    // byte after the zero keeps its 'x'. An empty text writes only the zero, and a character with
    // no single-byte form becomes '?'.
    const Case cases[] = {
        {QStringLiteral("05/03/2024"), QByteArray("05/03/2024\0", 11)},
        {QStringLiteral(" 5/3 "), QByteArray(" 5/3 \0xxxxx", 11)},
        {QStringLiteral("01234567890123"), QByteArray("0123456789\0", 11)},
        {QString(), QByteArray("\0xxxxxxxxxx", 11)},
        {QString::fromUtf16(u"€ł"), QByteArray("\x80?\0xxxxxxxx", 11)},
    };
    for (const Case& c : cases) {
        Record r(Layouts::interventi());
        // Filling the buffer with 'x' makes every byte the write leaves alone visible.
        std::memset(r.data(), 'x', static_cast<size_t>(r.bytes().size()));
        r.setText(WorkOrderField::Data, c.text);
        EXPECT_EQ(fieldBytes(r, WorkOrderField::Data), c.expected) << c.text.toStdString();
        // The neighbours are untouched.
        EXPECT_EQ(r.bytes().at(50), 'x');
        EXPECT_EQ(r.bytes().at(62), 'x');
    }
}

TEST(FieldCodec, LengthPrefixedWritesTextTrimmedCutToNAndLeavesTheTail) {
    struct Case {
        QString text;
        QByteArray expected; // the 3-byte ProvRes field written over a buffer of 'x'
    };
    // The three-byte field holds a length byte and at most two characters. Text is trimmed before
    // it is cut, so "  F " stores length 1 and the third byte keeps its 'x', while blank text
    // stores length 0 and leaves both character bytes as they were.
    const Case cases[] = {
        {QStringLiteral("FC"), QByteArray("\x02"
                                          "FC",
                                          3)},
        {QStringLiteral("  F "), QByteArray("\x01"
                                            "Fx",
                                            3)},
        {QStringLiteral("FCX"), QByteArray("\x02"
                                           "FC",
                                           3)},
        {QStringLiteral("   "), QByteArray("\x00"
                                           "xx",
                                           3)},
    };
    for (const Case& c : cases) {
        Record r(Layouts::clienti());
        std::memset(r.data(), 'x', static_cast<size_t>(r.bytes().size()));
        r.setText(ClientField::ProvRes, c.text);
        EXPECT_EQ(fieldBytes(r, ClientField::ProvRes), c.expected) << c.text.toStdString();
        EXPECT_EQ(r.bytes().at(256), 'x');
        EXPECT_EQ(r.bytes().at(260), 'x');
    }
    // A long text in a wide field is cut to N, never to more than 255.
    Record r(Layouts::clienti());
    r.setText(ClientField::Questioni, QString(400, QLatin1Char('q')));
    // The length byte shows the Questioni field is capped at 250 characters, within the 255 a
    // single length byte can hold.
    EXPECT_EQ(static_cast<unsigned char>(fieldBytes(r, ClientField::Questioni).at(0)), 250);
}

TEST(FieldCodec, FlagsUseTheFixedTwoByteForms) {
    Record client(Layouts::clienti());
    client.setFlag(ClientField::Ricontatta, true);
    // In the client layout each flag value is stored as a length of 2 followed by two fixed bytes.
    EXPECT_EQ(fieldBytes(client, ClientField::Ricontatta), QByteArray("\x02\x53\xEC", 3));
    client.setFlag(ClientField::Ricontatta, false);
    EXPECT_EQ(fieldBytes(client, ClientField::Ricontatta), QByteArray("\x02\x4E\x6F", 3));

    Record sheet(Layouts::interventi());
    sheet.setFlag(WorkOrderField::Pagato, true);
    // In the work-order layout the same two bytes come first and a zero byte follows, with no
    // length prefix.
    EXPECT_EQ(fieldBytes(sheet, WorkOrderField::Pagato), QByteArray("\x53\xEC\0", 3));
    EXPECT_EQ(sheet.flag(WorkOrderField::Pagato), true);
}

TEST(FieldCodec, RoundTripOfEveryFieldOfEveryLayout) {
    for (const Layout* layout : Layouts::all()) {
        Record r(*layout);
        for (int i = 0; i < static_cast<int>(layout->fields.size()); ++i)
            r.setText(i, QStringLiteral("%1 è€").arg(i));
        for (int i = 0; i < static_cast<int>(layout->fields.size()); ++i) {
            // The expected text is cut to the field's maxChars and then trimmed, because reading
            // trims and a cut can end on the blank: index 5 in a two-character field gives "5 ",
            // which reads back as "5".
            const QString expected = QStringLiteral("%1 è€").arg(i).left(layout->fields[i].maxChars());
            EXPECT_EQ(r.text(i), expected.trimmed()) << layout->key << " " << layout->fields[i].name;
        }
    }
}
