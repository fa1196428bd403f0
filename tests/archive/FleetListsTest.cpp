/*
 * Tests the fleet list: how a vehicle record becomes one fixed-width summary line, how the search
 * window's keys filter and sort those lines, and how a chosen line leads back to archive
 * positions. The helpers col and vehicleLine build each expected line on their own, apart from
 * FleetLists, so the first test compares two independent constructions. The later tests write
 * vehicles into a temporary program folder with writeVehicles, open the autoparco archive and run
 * FleetLists::search into both a QStringList and a SummaryLines, which must agree. The last test
 * feeds a listed line to SummaryScan::forEachWithLine to find the records that produce it.
 */
#include "archive/FleetLists.h"
#include "archive/Layouts.h"
#include "archive/Record.h"
#include "archive/SummaryScan.h"
#include "support/ListArchives.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Pads with blanks to width and, because the truncate argument is true, cuts longer text; e.g.
// col("Autocarro per trasporto cose", 20) gives "Autocarro per traspo".
QString col(const QString& text, int width) {
    return text.leftJustified(width, QLatin1Char(' '), true);
}

// A vehicle line from its six column texts, already joined and trimmed.
QString vehicleLine(const QString& tipo, const QString& marcaModello, const QString& targa,
                    const QString& autista, const QString& anno, const QString& km) {
    // Widths are 20, 30, 12, 30 and 10, each followed by a fixed label, while the kilometres are
    // appended with no padding or cut, so only they change the line's length. Make and model share
    // one 30-character column, so callers pass them already joined by a blank.
    return QString(col(tipo, 20) + QStringLiteral("  ") + col(marcaModello, 30) +
                   QStringLiteral("  Targa: ") + col(targa, 12) + QStringLiteral("  Titolare: ") +
                   col(autista, 30) + QStringLiteral("  Anno: ") + col(anno, 10) + QStringLiteral("  Km: ") +
                   km);
}

} // namespace

// The second case shows the shared column at work: "Mercedes-Benz Sprinter 316 CDI Furgone" is cut
// to its first 30 characters, "Mercedes-Benz Sprinter 316 CDI".
TEST(FleetLists, LinesArePaddedCutAndEndWithTheKilometresInFull) {
    struct Case {
        Vehicle vehicle;
        QString line;
    };
    // With an empty make the joining blank still comes first, giving " Panda", and a wholly empty
    // vehicle leaves only that blank in the column.
    const Case cases[] = {
        {{QStringLiteral("Autovettura"), QStringLiteral("Fiat"), QStringLiteral("Panda 1.2"),
          QStringLiteral("AB123CD"), QStringLiteral("Rossi Mario"), QStringLiteral("12/03/2015"),
          QStringLiteral("123.456")},
         vehicleLine(QStringLiteral("Autovettura"), QStringLiteral("Fiat Panda 1.2"),
                     QStringLiteral("AB123CD"), QStringLiteral("Rossi Mario"), QStringLiteral("12/03/2015"),
                     QStringLiteral("123.456"))},
        // Every column cut to its width; the kilometres never.
        {{QStringLiteral("Autocarro per trasporto cose"), QStringLiteral("Mercedes-Benz"),
          QStringLiteral("Sprinter 316 CDI Furgone"), QStringLiteral("ZA 123 BC XY"),
          QStringLiteral("Società Cooperativa Trasporti Riuniti"), QStringLiteral("2015 (immatricolata)"),
          QStringLiteral("250.000 circa, contachilometri sostituito nel 2020")},
         vehicleLine(QStringLiteral("Autocarro per traspo"), QStringLiteral("Mercedes-Benz Sprinter 316 CDI"),
                     QStringLiteral("ZA 123 BC XY"), QStringLiteral("Società Cooperativa Trasporti "),
                     QStringLiteral("2015 (imma"),
                     QStringLiteral("250.000 circa, contachilometri sostituito nel 2020"))},
        // A make of 29 characters leaves room for the blank only.
        {{{}, QStringLiteral("Abcdefghijklmnopqrstuvwxyzabc"), QStringLiteral("Panda")},
         vehicleLine({}, QStringLiteral("Abcdefghijklmnopqrstuvwxyzabc "), {}, {}, {}, {})},
        {{{}, {}, QStringLiteral("Panda")}, vehicleLine({}, QStringLiteral(" Panda"), {}, {}, {}, {})},
        {{}, vehicleLine({}, QStringLiteral(" "), {}, {}, {}, {})},
    };
    // recordOf turns the Vehicle into stored bytes, so searchLine builds the line from the record
    // layout just as it would from the archive. The type is printed on failure to name the case.
    for (const Case& c : cases)
        EXPECT_EQ(FleetLists::searchLine().build(recordOf(c.vehicle).data()), c.line)
            << c.vehicle.tipo.toStdString();
}

// Keys are matched against their own field only, ASCII letters fold, and the result comes back
// sorted without regard to letter case.
TEST(FleetLists, SearchMatchesEachKeyInItsOwnFieldAndSortsTheLines) {
    TempProgramFolder folder;
    const QString car = QStringLiteral("Autovettura");
    // Positions 1 to 5 follow this order; "ros" in Autista hits Rossi Mario, Del Rosso Anna and
    // Rossini Paolo, but never the dealer Rossetti held in Proprietario.
    const std::vector<Vehicle> vehicles = {
        {.tipo = car,
         .marca = QStringLiteral("Fiat"),
         .modello = QStringLiteral("Panda"),
         .autista = QStringLiteral("Rossi Mario"),
         .proprietario = QStringLiteral("Concessionaria Bianchi")},
        {.tipo = car,
         .marca = QStringLiteral("FIAT"),
         .modello = QStringLiteral("Ducato"),
         .autista = QStringLiteral("Del Rosso Anna")},
        {.tipo = car,
         .marca = QStringLiteral("Fiat"),
         .modello = QStringLiteral("Punto"),
         .autista = QStringLiteral("Verdi Luca"),
         .proprietario = QStringLiteral("Concessionaria Rossetti")},
        {.tipo = car,
         .marca = QStringLiteral("Renault"),
         .modello = QStringLiteral("Clio"),
         .autista = QStringLiteral("Rossini Paolo"),
         .note = QStringLiteral("\u00E8 in officina")},
        {.tipo = QStringLiteral("Autocarro"),
         .marca = QStringLiteral("Iveco"),
         .destinazione = QStringLiteral("Uso proprio"),
         .stato = QStringLiteral("Buono"),
         .meccanico = QStringLiteral("Officina Rossi"),
         .note = QStringLiteral("\u00C8 in officina")},
    };
    writeVehicles(vehicles);
    // Takes 1-based positions in the expected sorted order; e.g. {5, 2, 1, 3, 4} puts "Autocarro"
    // before "Autovettura", then FIAT Ducato, Fiat Panda, Fiat Punto and Renault Clio, compared as
    // capitals.
    const auto listed = [&](std::initializer_list<int> positions) {
        return linesOf(FleetLists::searchLine(), vehicles, positions);
    };
    // Indices of the search keys in SearchList::Texts; the pairs given to searchTexts name a key
    // by one of these.
    enum { Tipo, Destinazione, Marca, Modello, Targa, Stato, Autista, Meccanico, Proprietario, Note };
    struct Case {
        SearchList::Texts texts;
        QStringList lines;
    };
    // A key of blanks lists everything, like no key. "fiat " with its trailing blank finds
    // nothing, because the blank is kept in the key and no stored make has one after "Fiat". "è"
    // finds only vehicle 4 and "È" only vehicle 5, since only A to Z fold.
    const Case cases[] = {
        {{}, listed({5, 2, 1, 3, 4})},
        {searchTexts({{Tipo, QStringLiteral("  ")}}), listed({5, 2, 1, 3, 4})},
        // "Proprietario:" on screen is the owner (Autista); the dealer (Proprietario) is another key.
        {searchTexts({{Marca, QStringLiteral("fiat")}, {Autista, QStringLiteral("ros")}}), listed({2, 1})},
        {searchTexts({{Marca, QStringLiteral("FIAT")}, {Autista, QStringLiteral("ros")}}), listed({2, 1})},
        {searchTexts({{Autista, QStringLiteral("ros")}}), listed({2, 1, 4})},
        {searchTexts({{Proprietario, QStringLiteral("ross")}}), listed({3})},
        {searchTexts({{Modello, QStringLiteral("pun")}}), listed({3})},
        {searchTexts({{Destinazione, QStringLiteral("proprio")}, {Stato, QStringLiteral("buo")}}),
         listed({5})},
        {searchTexts({{Meccanico, QStringLiteral("rossi")}}), listed({5})},
        {searchTexts({{Note, QStringLiteral("\u00E8")}}), listed({4})},
        {searchTexts({{Note, QStringLiteral("\u00C8")}}), listed({5})},
        {searchTexts({{Marca, QStringLiteral("fiat ")}}), {}},
    };
    // Each case opens its own archive and searches twice, into a plain list and into SummaryLines,
    // and both must give the same sorted texts.
    for (const Case& c : cases) {
        ArchiveFile archive(Layouts::autoparco());
        QStringList lines;
        FleetLists::search(archive, FleetLists::searchFilter(c.texts), lines);
        // On failure the keys are printed joined by "|" to identify the case.
        EXPECT_EQ(lines, c.lines) << QStringList(c.texts.begin(), c.texts.end()).join(u'|').toStdString();
        SummaryLines kept;
        FleetLists::search(archive, FleetLists::searchFilter(c.texts), kept);
        EXPECT_EQ(kept.texts(), c.lines);
    }
}

// Vehicles 1 and 3 are identical and so give the same line; the sorted list puts the Autocarro
// first, since "Autoc" sorts before "Autov", and the twins' single shared text second.
TEST(FleetLists, OpeningALineHandsOverTheLastIdenticalVehicle) {
    TempProgramFolder folder;
    const Vehicle twin{.tipo = QStringLiteral("Autovettura"),
                       .marca = QStringLiteral("Fiat"),
                       .modello = QStringLiteral("Panda")};
    const Vehicle longModel{.tipo = QStringLiteral("Autocarro"),
                            .marca = QStringLiteral("Mercedes-Benz"),
                            .modello = QStringLiteral("Sprinter 316 CDI Furgone Tetto Alto")};
    writeVehicles({twin, longModel, twin});
    ArchiveFile archive(Layouts::autoparco());
    SummaryLines lines;
    FleetLists::search(archive, FleetLists::searchFilter({}), lines);
    // Three lines: the duplicate line is kept, not merged.
    ASSERT_EQ(lines.size(), 3);
    // Rebuilds every record's line with searchLine and collects, in file order, the positions
    // whose line equals the chosen text.
    auto positionsOf = [&](const QString& chosen) {
        std::vector<qint64> found;
        SummaryScan::forEachWithLine(archive, FleetLists::searchLine(), chosen,
                                     [&](const char*, qint64 p) { found.push_back(p); });
        return found;
    };
    using P = std::vector<qint64>;
    EXPECT_EQ(positionsOf(lines.text(0)), P{2}); // the cut make and model still find their vehicle
    // Both twins answer the same line, so the caller gets positions 1 and 3 and must pick between
    // them.
    EXPECT_EQ(positionsOf(lines.text(1)), (P{1, 3}));
}
