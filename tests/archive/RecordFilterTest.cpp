/*
 * Tests RecordFilter, which tests search keys directly against raw record bytes. Work-order
 * records end each field at a zero byte, client records start each field with a length byte, and
 * both are built with leftover bytes after the real text to prove only the counted text is
 * searched. matching applies a filter to records held in memory; a randomized test compares the
 * filter with the rule stated on decoded text; the last test scans an archive file, where a
 * trailing fragment is not a record.
 */
#include "archive/RecordFilter.h"
#include "archive/ArchiveFile.h"
#include "archive/Cp1252.h"
#include "archive/FieldCodec.h"
#include "archive/Layouts.h"
#include "archive/Record.h"
#include "archive/StorageError.h"
#include "archive/TextRules.h"
#include "support/TempProgramFolder.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// One search key: a field index in the layout and the text typed for it.
struct Key {
    int field;
    const char16_t* text;
};

struct Case {
    const char* name;
    std::vector<Key> keys;
    std::vector<qint64> expected; // matching positions, 1-based
};

// Builds one filter for the first record's layout with every key added, and returns the 1-based
// indices of the records it matches.
std::vector<qint64> matching(const std::vector<Record>& records, const std::vector<Key>& keys) {
    RecordFilter filter(records.front().layout());
    for (const Key& k : keys)
        filter.add(k.field, QStringView(k.text));
    std::vector<qint64> positions;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (filter.matches(records[i].data()))
            positions.push_back(static_cast<qint64>(i) + 1);
    return positions;
}

// Writes raw bytes into a field at an offset, without setText, so no terminator, length byte or
// trimming is added.
void putBytes(Record& r, int field, qsizetype at, QByteArrayView bytes) {
    std::memcpy(r.data() + r.layout().fields[field].offset + at, bytes.data(),
                static_cast<size_t>(bytes.size()));
}

// Work-order sheets as a window saves them, over a buffer that still holds an earlier record: the
// bytes after each zero byte are leftovers.
std::vector<Record> workOrders() {
    struct Row {
        const char16_t* cliente;
        const char16_t* data;
        const char16_t* targa;
        const char16_t* note;
    };
    const Row rows[] = {
        {u"ROSSI MARIO", u"05/03/2024", u"AB123CD", u"preventivo?"},
        {u"Niccolò Rossi", u"12/11/2023", u"EF456GH", u""},
        {u"  Verdi Anna  ", u"28/03/2024", u"AB987ZZ", u"richiamare"},
        {u"ÈLITE SRL", u"01/01/2024", u"XY000AA", u"€ 150 già pagati"},
    };
    std::vector<Record> records;
    Record buffer(Layouts::interventi());
    // Filling with 'x' and writing a long client name first leaves "CARROZZERIA BIANCHI" in the
    // bytes after each shorter name's zero byte.
    std::memset(buffer.data(), 'x', static_cast<size_t>(buffer.bytes().size()));
    buffer.setText(WorkOrderField::Cliente,
                   QString(QString(20, QLatin1Char(' ')) + QStringLiteral("CARROZZERIA BIANCHI")));
    for (const Row& row : rows) {
        buffer.setText(WorkOrderField::Cliente, QStringView(row.cliente));
        buffer.setText(WorkOrderField::Data, QStringView(row.data));
        buffer.setText(WorkOrderField::Targa, QStringView(row.targa));
        buffer.setText(WorkOrderField::Note, QStringView(row.note));
        // Each push copies the buffer as it stands, so every record still carries the earlier
        // bytes that were not overwritten.
        records.push_back(buffer);
    }
    // Sheet 5: a number that fills its whole field with no zero byte, right before the date.
    buffer.setText(WorkOrderField::Cliente, u"Gialli");
    // The 51 sevens fill NumScheda with no zero byte; sheet 5 keeps row 4's date and note, so it
    // matches "/2024" and "€ 150" too.
    putBytes(buffer, WorkOrderField::NumScheda, 0, QByteArray(51, '7'));
    records.push_back(buffer);
    return records;
}

TEST(RecordFilter, WorkOrderKeysAsTheSearchWindowAppliesThem) {
    namespace F = WorkOrderField;
    const std::vector<Record> records = workOrders();
    // "rossi" hits ROSSI MARIO and Niccolò Rossi; with a leading blank only the second, with a
    // trailing blank only the first. "77701" would need the sevens followed by the date's "01", so
    // finding nothing shows the read stops at the field's end. ł cannot be stored, so any key
    // holding it fails, and with it the whole AND.
    const Case cases[] = {
        {"no key lists every sheet", {}, {1, 2, 3, 4, 5}},
        {"a blank key is ignored", {{F::Cliente, u"   "}}, {1, 2, 3, 4, 5}},
        {"a blank key beside a real one", {{F::Cliente, u" \t "}, {F::Targa, u"ab"}}, {1, 3}},
        {"lower case finds capitals", {{F::Cliente, u"rossi"}}, {1, 2}},
        {"capitals find lower case", {{F::Cliente, u"ROSSI"}}, {1, 2}},
        {"a leading space is part of the key", {{F::Cliente, u" rossi"}}, {2}},
        {"a trailing space is part of the key", {{F::Cliente, u"rossi "}}, {1}},
        {"stored blanks are part of the field", {{F::Cliente, u"anna  "}}, {3}},
        {"a key is not split into words", {{F::Cliente, u"mario rossi"}}, {}},
        {"only A to Z fold: è does not find È", {{F::Cliente, u"èlite"}}, {}},
        {"È finds È", {{F::Cliente, u"Èlite"}}, {4}},
        {"ò finds ò, Ò does not", {{F::Cliente, u"NICCOLò"}}, {2}},
        {"Ò does not find ò", {{F::Cliente, u"niccolÒ"}}, {}},
        {"the euro sign", {{F::Note, u"€ 150"}}, {4, 5}},
        {"a year selects a period", {{F::Data, u"/2024"}}, {1, 3, 4, 5}},
        {"a month selects a period", {{F::Data, u"03/2024"}}, {1, 3}},
        {"two keys combine with AND", {{F::Cliente, u"rossi"}, {F::Data, u"/2024"}}, {1}},
        {"AND with no common sheet", {{F::Cliente, u"verdi"}, {F::Targa, u"xy"}}, {}},
        {"leftovers after the zero byte never match", {{F::Cliente, u"bianchi"}}, {}},
        {"a field without zero byte is all its bytes", {{F::NumScheda, u"7777777"}}, {5}},
        {"but never reads into the next field", {{F::NumScheda, u"77701"}}, {}},
        {"a stored question mark matches ?", {{F::Note, u"preventivo?"}}, {1}},
        {"a character the code page lacks matches nothing", {{F::Note, u"preventivoł"}}, {}},
        {"and turns the whole AND false", {{F::Targa, u"ab"}, {F::Note, u"ł"}}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matching(records, c.keys), c.expected) << c.name;
}

// Client records written byte by byte: leftovers after the text, a zero length over old text, and a
// damaged length byte above N followed by the next field.
std::vector<Record> clients() {
    std::vector<Record> records;
    Record r(Layouts::clienti());
    // Filling with 'x' makes every byte after the written text a leftover.
    std::memset(r.data(), 'x', static_cast<size_t>(r.bytes().size()));
    putBytes(r, ClientField::Cognome, 0, QByteArrayView("\x05RossiBianchi"));
    putBytes(r, ClientField::Nome, 0,
             QByteArrayView("\x04"
                            "Anna"));
    records.push_back(r);
    // A zero length over "Rossi": record 2 has an empty surname.
    putBytes(r, ClientField::Cognome, 0, QByteArrayView("\x00Rossi", 6));
    records.push_back(r);
    // The length byte exceeds what the field holds, and the field is followed by "Del Rosso"
    // padded with blanks.
    const QByteArray damaged = QByteArray("\xC8", 1) + QByteArray("Del Rosso").leftJustified(50, ' ');
    putBytes(r, ClientField::Cognome, 0, damaged);
    records.push_back(r);
    // setText trims the blanks, so record 4 stores "Dell'Ò".
    r.setText(ClientField::Cognome, u"  Dell'Ò ");
    records.push_back(r);
    return records;
}

TEST(RecordFilter, ClientKeysReadOnlyTheCountedBytes) {
    namespace F = ClientField;
    const std::vector<Record> records = clients();
    // "r" hits records 1 and 3 but not 2, whose surname is empty, nor 4. "ross" with "nn" keeps 1
    // and 3, since record 2's surname has no "ross".
    const Case cases[] = {
        {"the counted text", {{F::Cognome, u"ross"}}, {1, 3}},
        {"leftovers after the count never match", {{F::Cognome, u"bianchi"}}, {}},
        {"a zero length is an empty field", {{F::Cognome, u"r"}}, {1, 3}},
        {"a length above N reads N bytes", {{F::Cognome, u"rosso   "}}, {3}},
        {"and never the next field", {{F::Cognome, u"anna"}}, {}},
        {"the next field itself", {{F::Nome, u"ANNA"}}, {1, 2, 3, 4}},
        {"stored text is trimmed on write", {{F::Cognome, u"dell'Ò"}}, {4}},
        {"so a blank before it finds nothing", {{F::Cognome, u" dell"}}, {}},
        {"two keys", {{F::Cognome, u"ross"}, {F::Nome, u"nn"}}, {1, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matching(records, c.keys), c.expected) << c.name;
}

// The raw-byte test must agree with the rule stated on text: decode the stored characters, lower-case
// A to Z on both sides, look for a contiguous run. Random bytes cover the whole code page, the
// undefined bytes and the case pairs outside ASCII.
TEST(RecordFilter, AgreesWithTheRuleOnDecodedText) {
    // A fixed seed makes every run draw the same bytes, so a failure repeats.
    QRandomGenerator rng(1252);
    const char alphabet[] = "aAbB ?\x80\x81\xC8\xE8\xEC\xD2\xF2\x9D";
    auto randomBytes = [&](int n) {
        QByteArray b;
        for (int i = 0; i < n; ++i)
            b.append(alphabet[rng.bounded(static_cast<int>(sizeof alphabet) - 1)]);
        return b;
    };
    for (const Layout* layout : {&Layouts::interventi(), &Layouts::clienti()}) {
        // Field 1 is tested in both layouts.
        const int field = 1;
        const FieldDef& def = layout->fields[field];
        for (int round = 0; round < 3000; ++round) {
            Record r(*layout);
            QByteArray bytes = randomBytes(def.width);
            if (layout->encoding == FieldEncoding::NulTerminated) {
                // Values from 0 to width+1; the two at width or above leave the field with no zero
                // byte.
                const int zeroAt = rng.bounded(def.width + 2); // sometimes none at all
                if (zeroAt < def.width)
                    bytes[zeroAt] = '\0';
            } else {
                // The length byte runs from 0 to width+2, so at times it exceeds the field.
                bytes[0] = static_cast<char>(rng.bounded(def.width + 3)); // sometimes above N
            }
            putBytes(r, field, 0, bytes);
            // A key of one to three random bytes, decoded; one time in twenty ł is added so the
            // key cannot be stored.
            QString key = Cp1252::decode(randomBytes(1 + rng.bounded(3)));
            if (rng.bounded(20) == 0)
                key.append(QChar(0x0142)); // ł, not in the code page

            // FieldCodec::stored returns just the bytes the encoding counts as text; decoding them
            // gives what the user sees.
            const QString shown = Cp1252::decode(FieldCodec::stored(r.data(), def, layout->encoding));
            // A blank key always matches; otherwise the key must lie in the field after
            // lower-casing A to Z on both sides.
            const bool expected = TextRules::trim(key).isEmpty() ||
                                  TextRules::lower(shown).contains(TextRules::lower(key), Qt::CaseSensitive);
            RecordFilter filter(*layout);
            filter.add(field, key);
            ASSERT_EQ(filter.matches(r.data()), expected)
                << layout->key << " field " << bytes.toHex().constData() << " key " << key.toStdString();
        }
    }
}

TEST(RecordFilter, ScansAnArchiveInFileOrder) {
    TempProgramFolder folder;
    {
        // The block ends the ArchiveFile before the file is appended to raw.
        ArchiveFile file(Layouts::interventi());
        for (const Record& r : workOrders())
            file.append(r);
    }
    // A trailing fragment is not a record, even when it holds the key.
    QFile raw(folder.file(QStringLiteral("Schede_Interventi_Carrozzeria.pro")));
    ASSERT_TRUE(raw.open(QIODevice::Append));
    // The fragment holds bytes of sheet 1, including its date.
    raw.write(workOrders().front().bytes().left(2000));
    raw.close();

    ArchiveFile file(Layouts::interventi());
    RecordFilter filter(Layouts::interventi());
    filter.add(WorkOrderField::Data, u"/2024");
    // A blank key is not counted: two keys added before this, the blank one ignored, still give
    // two.
    EXPECT_EQ(filter.size(), 1);
    EXPECT_EQ(filter.positionsIn(file), (std::vector<qint64>{1, 3, 4, 5}));

    filter.add(WorkOrderField::Cliente, u"  ");
    filter.add(WorkOrderField::Cliente, u"rossi");
    EXPECT_EQ(filter.size(), 2);
    std::vector<QString> seen;
    // Only sheet 1 has both "rossi" and a 2024 date; the callback gets the record's bytes and its
    // 1-based position.
    filter.forEachMatch(file, [&](const char* record, qint64 position) {
        EXPECT_EQ(position, 1);
        seen.push_back(FieldCodec::read(record, Layouts::interventi().fields[WorkOrderField::Targa],
                                        FieldEncoding::NulTerminated));
    });
    EXPECT_EQ(seen, std::vector<QString>{QStringLiteral("AB123CD")});

    RecordFilter none(Layouts::interventi());
    // With no keys every whole record matches, five in all, and never the fragment.
    EXPECT_EQ(none.positionsIn(file).size(), 5u);

    RecordFilter other(Layouts::clienti());
    // A filter for another layout cannot scan this archive, and ClientField::Count lies past the
    // client fields.
    EXPECT_THROW(other.positionsIn(file), StorageError);
    EXPECT_THROW(other.add(ClientField::Count, u"x"), StorageError);
}

} // namespace
