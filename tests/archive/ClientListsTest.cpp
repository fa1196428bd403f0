/*
 * Tests the client lists: how a search or call-back line is built from a client record, which
 * stored flag bytes put a client on the call-back list, how the search filter matches each key
 * against its own field and sorts the results, and how a chosen line leads back to the record
 * positions that produce it. The helpers build expected lines from column texts padded and cut to
 * fixed widths, and write raw field bytes the way another tool may have stored them.
 * Archive-backed tests first create a TempProgramFolder and write clients, and only then open an
 * ArchiveFile on the client layout, so that order must be kept.
 */
#include "archive/ClientLists.h"
#include "archive/Layouts.h"
#include "archive/Record.h"
#include "archive/SummaryScan.h"
#include "support/ListArchives.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Pads with blanks to exactly width characters and, because the truncate argument is true, cuts
// longer text; for example a 22-character telephone at width 16 keeps its first 16 characters.
QString col(const QString& text, int width) {
    return text.leftJustified(width, QLatin1Char(' '), true);
}

// A client line from its five column texts, already joined and trimmed.
QString clientLine(const QString& name, const QString& tel, const QString& marca, const QString& targa,
                   const QString& last) {
    // The name, telephone, make and plate columns are 30, 16, 20 and 10 wide, while the last text
    // is appended unpadded, so notes of any length, line breaks included, stay whole at the end.
    return QString(col(name, 30) + QStringLiteral("  Tel. ") + col(tel, 16) + QStringLiteral("  ") +
                   col(marca, 20) + QStringLiteral("  Targa: ") + col(targa, 10) + QStringLiteral("  ") +
                   last);
}

// Stores `bytes` as a field's characters, untrimmed, as another tool may have written them.
void putStored(Record& r, int field, QByteArrayView bytes) {
    // Writes the length into the field's first byte and the characters after it, with no check
    // against the field's width; "  Rossi\t", for example, stores a length of 8 followed by all
    // eight characters.
    char* at = r.data() + r.layout().fields[static_cast<std::size_t>(field)].offset;
    at[0] = static_cast<char>(bytes.size());
    std::memcpy(at + 1, bytes.data(), static_cast<std::size_t>(bytes.size()));
}

// Opens the client archive in the current program folder, so the caller must have written the
// clients beforehand.
QStringList searched(const SearchList::Texts& texts) {
    ArchiveFile archive(Layouts::clienti());
    QStringList lines;
    ClientLists::search(archive, ClientLists::searchFilter(texts), lines);
    return lines;
}

} // namespace

TEST(ClientLists, LinesArePaddedCutAndEndWithNotesOrIssuesInFull) {
    // The prefix is 29 characters long, and with 221 more characters the note reaches 250, far
    // past every column width; it also holds characters outside Latin-1.
    const QString longNote =
        QString(QStringLiteral("Preventivo 150 \u20AC gi\u00E0 pagato; ") + QString(221, u'x'));
    ASSERT_EQ(longNote.size(), 250);
    struct Case {
        Client client;
        QString line;
    };
    // The name column joins surname, one blank and first name before cutting: a 29-letter surname
    // keeps the blank as its 30th character, a 30-letter one loses it, and with no surname the
    // blank still leads, as " Mario".
    const Case cases[] = {
        {{QStringLiteral("Rossi"), QStringLiteral("Mario"), QStringLiteral("0543 123456"),
          QStringLiteral("Fiat Panda"), QStringLiteral("AB123CD"), QStringLiteral("Cliente dal 2019")},
         clientLine(QStringLiteral("Rossi Mario"), QStringLiteral("0543 123456"),
                    QStringLiteral("Fiat Panda"), QStringLiteral("AB123CD"),
                    QStringLiteral("Cliente dal 2019"))},
        // Name and first name together cut at 30, the blank between them included.
        {{QStringLiteral("Della Valle Santacroce"), QStringLiteral("Maria Francesca")},
         clientLine(QStringLiteral("Della Valle Santacroce Maria F"), {}, {}, {}, {})},
        {{QStringLiteral("Abcdefghijklmnopqrstuvwxyzabcd"), QStringLiteral("Luca")},
         clientLine(QStringLiteral("Abcdefghijklmnopqrstuvwxyzabcd"), {}, {}, {}, {})},
        {{QStringLiteral("Abcdefghijklmnopqrstuvwxyzabc"), QStringLiteral("Luca")},
         clientLine(QStringLiteral("Abcdefghijklmnopqrstuvwxyzabc "), {}, {}, {}, {})},
        {{QStringLiteral("Rossi")}, clientLine(QStringLiteral("Rossi"), {}, {}, {}, {})},
        {{{}, QStringLiteral("Mario")}, clientLine(QStringLiteral(" Mario"), {}, {}, {}, {})},
        // Telephone, make and plate cut to 16, 20 and 10; the notes never, line breaks included.
        {{QStringLiteral("Bianchi"), QStringLiteral("Anna"), QStringLiteral("+39 0543 123456 int. 2"),
          QStringLiteral("Alfa Romeo Giulietta 1.6"), QStringLiteral("ZA 123 BC XY"), longNote},
         clientLine(QStringLiteral("Bianchi Anna"), QStringLiteral("+39 0543 123456 "),
                    QStringLiteral("Alfa Romeo Giulietta"), QStringLiteral("ZA 123 BC "), longNote)},
        {{QStringLiteral("Niccol\u00F2"), {}, {}, {}, {}, QStringLiteral("Prima riga\r\nSeconda riga")},
         clientLine(QStringLiteral("Niccol\u00F2"), {}, {}, {},
                    QStringLiteral("Prima riga\r\nSeconda riga"))},
    };
    for (const Case& c : cases) {
        Record r = recordOf(c.client);
        // The line is built straight from the record's raw bytes, not from the Client value.
        EXPECT_EQ(ClientLists::searchLine().build(r.data()), c.line) << c.client.cognome.toStdString();
        // The call-back list shows the outstanding issues where the search shows the notes.
        r.setText(ClientField::Questioni, QStringLiteral("Saldo da ricevere"));
        QString callBack = c.line;
        // The notes are the last column, so counting their size back from the end finds where they
        // start; with empty notes the issues are simply appended.
        callBack.replace(callBack.size() - c.client.note.size(), c.client.note.size(),
                         QStringLiteral("Saldo da ricevere"));
        EXPECT_EQ(ClientLists::callBackLine().build(r.data()), callBack);
    }

    // Blanks and control characters stored around a field never reach the line.
    Record padded = recordOf(Client{});
    // Leading and trailing blanks, tabs, line breaks and the control byte are all expected to be
    // dropped from each field before the surname and first name are joined.
    putStored(padded, ClientField::Cognome, "  Rossi\t");
    putStored(padded, ClientField::Nome, "\r\nMario  ");
    putStored(padded, ClientField::Note, " nota\x01");
    EXPECT_EQ(ClientLists::searchLine().build(padded.data()),
              clientLine(QStringLiteral("Rossi Mario"), {}, {}, {}, QStringLiteral("nota")));
}

TEST(ClientLists, OnlyAFlagOfExactlySiIsToCallBack) {
    // The field's three bytes: the length, then the characters.
    struct Case {
        const char bytes[4];
        bool listed;
    };
    // Apart from the damaged length, the listed case is the only one whose length is 2 and whose
    // two characters match exactly; a length of 0 or 1, or any difference in one byte or in letter
    // case, keeps the client off the list.
    const Case cases[] = {{"\x02S\xEC", true},
                          {"\x02No", false},
                          {"\x00S\xEC", false},
                          {"\x02Si", false},
                          {"\x02s\xEC", false},
                          {"\x01S\xEC", false},
                          {"\x02SI", false},
                          // A damaged length byte is read as 2.
                          {"\x09S\xEC", true},
                          {"\x02\xEC ", false}};
    const FieldDef& flag = Layouts::clienti().fields[ClientField::Ricontatta];
    for (const Case& c : cases) {
        // Every case carries the same issues text, so only the three flag bytes differ from case
        // to case.
        Record r = recordOf(Client{.questioni = QStringLiteral("Da sentire")});
        // Overwrites the flag bytes directly, bypassing setFlag, so that forms setFlag would never
        // write can be tested.
        std::memcpy(r.data() + flag.offset, c.bytes, 3);
        EXPECT_EQ(ClientLists::isToCallBack(r.data()), c.listed)
            << QByteArray(c.bytes, 3).toHex().toStdString();
    }
}

TEST(ClientLists, CallBackListsTheFlaggedClientsSortedWhateverTheirIssues) {
    TempProgramFolder folder;
    writeClients(
        {{.cognome = QStringLiteral("Verdi"), .questioni = QStringLiteral("Saldo"), .ricontatta = true},
         {.cognome = QStringLiteral("Neri"), .questioni = QStringLiteral("Saldo"), .ricontatta = false},
         {.cognome = QStringLiteral("Gialli"), .questioni = QStringLiteral("Saldo"), .ricontatta = {}},
         {.cognome = QStringLiteral("bianchi"), .ricontatta = true}});
    ArchiveFile archive(Layouts::clienti());
    QStringList lines;
    ClientLists::callBack(archive, lines);
    // Neri's false flag and Gialli's unset flag both leave them out whatever their issues. The
    // lowercase "bianchi" comes before "Verdi", although lowercase letters follow uppercase ones
    // in code order, so the sort does not compare raw code units. bianchi has no issues, so the
    // last column is empty.
    EXPECT_EQ(lines, (QStringList{clientLine(QStringLiteral("bianchi"), {}, {}, {}, {}),
                                  clientLine(QStringLiteral("Verdi"), {}, {}, {}, QStringLiteral("Saldo"))}));
    SummaryLines kept;
    // The overload that fills a SummaryLines must keep the same texts in the same order.
    ClientLists::callBack(archive, kept);
    EXPECT_EQ(kept.texts(), lines);
}

TEST(ClientLists, SearchMatchesEachKeyInItsOwnFieldAndSortsTheLines) {
    TempProgramFolder folder;
    const std::vector<Client> clients = {
        {.cognome = QStringLiteral("Rossi"),
         .nome = QStringLiteral("Mario"),
         .recapito = QStringLiteral("0543 111111"),
         .comuneRes = QStringLiteral("Forl\u00EC"),
         .telCel = QStringLiteral("333 1234567")},
        {.cognome = QStringLiteral("Del Rosso"),
         .nome = QStringLiteral("Anna"),
         .comuneRes = QStringLiteral("Forlimpopoli")},
        {.cognome = QStringLiteral("Bianchi"),
         .nome = QStringLiteral("Rossella"),
         .ditta = QStringLiteral("Rossi Srl")},
        {.cognome = QStringLiteral("ROSSINI"),
         .nome = QStringLiteral("Luca"),
         .recapito = QStringLiteral("333 999999"),
         .note = QStringLiteral("\u00E8 urgente")},
        {.cognome = QStringLiteral("Verdi"),
         .note = QStringLiteral("\u00C8 urgente"),
         .partitaIva = QStringLiteral("01234567890")},
    };
    writeClients(clients);
    // Positions count from 1 in the clients vector, matching the record positions in the written
    // archive.
    const auto listed = [&](std::initializer_list<int> positions) {
        return linesOf(ClientLists::searchLine(), clients, positions);
    };
    enum { Cognome, Ditta, PartitaIva, CodFisc, ComuneRes, Marca, Targa, TelCel, Questioni, Note };
    struct Case {
        SearchList::Texts texts;
        QStringList lines;
    };
    const Case cases[] = {
        {{}, listed({3, 2, 1, 4, 5})},
        {searchTexts({{Cognome, QStringLiteral("   ")}}), listed({3, 2, 1, 4, 5})},
        // The surname only: Rossella's first name and Rossi Srl's company do not count.
        {searchTexts({{Cognome, QStringLiteral("ross")}}), listed({2, 1, 4})},
        {searchTexts({{Cognome, QStringLiteral("ROSS")}}), listed({2, 1, 4})},
        {searchTexts({{Cognome, QStringLiteral("ross")}, {ComuneRes, QStringLiteral("forl")}}),
         listed({2, 1})},
        {searchTexts({{Cognome, QStringLiteral("rossi ")}}), {}},
        {searchTexts({{Ditta, QStringLiteral("rossi")}}), listed({3})},
        // The mobile number only, not the preferred telephone.
        {searchTexts({{TelCel, QStringLiteral("333")}}), listed({1})},
        {searchTexts({{PartitaIva, QStringLiteral("4567")}}), listed({5})},
        // Only A to Z are folded.
        {searchTexts({{Note, QStringLiteral("\u00E8")}}), listed({4})},
        {searchTexts({{Note, QStringLiteral("\u00C8")}}), listed({5})},
    };
    // The QStringList overload and the SummaryLines overload are each checked against the same
    // expected lines.
    for (const Case& c : cases) {
        EXPECT_EQ(searched(c.texts), c.lines)
            << QStringList(c.texts.begin(), c.texts.end()).join(u'|').toStdString();
        ArchiveFile archive(Layouts::clienti());
        SummaryLines kept;
        ClientLists::search(archive, ClientLists::searchFilter(c.texts), kept);
        EXPECT_EQ(kept.texts(), c.lines);
    }
}

TEST(ClientLists, OpeningALineHandsOverTheLastIdenticalClient) {
    TempProgramFolder folder;
    const Client twin{.cognome = QStringLiteral("Rossi"),
                      .nome = QStringLiteral("Mario"),
                      .note = QStringLiteral("gemello")};
    const Client longName{.cognome = QStringLiteral("Della Valle Santacroce"),
                          .nome = QStringLiteral("Maria Francesca")};
    // The two identical clients are written at positions 2 and 4, around the long-named client at
    // position 3.
    writeClients({{.cognome = QStringLiteral("Bianchi")}, twin, longName, twin});
    ArchiveFile archive(Layouts::clienti());
    QStringList lines;
    ClientLists::search(archive, ClientLists::searchFilter({}), lines);
    // After sorting, lines[0] is Bianchi, lines[1] the cut long name, and lines[2] and lines[3]
    // the two identical Rossi Mario lines.
    ASSERT_EQ(lines.size(), 4);
    auto positionsOf = [&](const SummaryLine& line, const QString& chosen) {
        std::vector<qint64> found;
        // The scan rebuilds each record's line and calls back with the position of every record
        // whose line equals the chosen text.
        SummaryScan::forEachWithLine(archive, line, chosen,
                                     [&](const char*, qint64 p) { found.push_back(p); });
        return found;
    };
    using P = std::vector<qint64>;
    // Although the shown line is cut at 30 characters, it still equals the line rebuilt from that
    // record, so position 3 is found.
    EXPECT_EQ(positionsOf(ClientLists::searchLine(), lines[1]), P{3}); // the cut name still finds its client
    // Identical lines cannot be told apart, so both report positions 2 and 4 in ascending order;
    // the last of them is position 4.
    EXPECT_EQ(positionsOf(ClientLists::searchLine(), lines[2]), (P{2, 4}));
    EXPECT_EQ(positionsOf(ClientLists::searchLine(), lines[3]), (P{2, 4}));
}
