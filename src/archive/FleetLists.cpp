/*
 * Builds the vehicle search list over the autoparco layout. One function-local SummaryLine is
 * shared by collecting lines and by reopening a chosen line. A ten-entry key table is paired by
 * position with the window's texts to make the filter. Two search overloads differ only in whether
 * they fill SummaryLines or decoded strings.
 */
#include "archive/FleetLists.h"

#include "archive/Layouts.h"
#include "archive/SummaryScan.h"

namespace FleetLists {

const SummaryLine& searchLine() {
    using F = SummaryLine::Column;
    // Static, so every caller gets one object built on first use. The final Km column has width 0
    // and is never cut. Marca and Modello share one 30-character column.
    static const SummaryLine line(Layouts::autoparco(),
                                  {F{QString(), VehicleField::Tipo, 20},
                                   F{QStringLiteral("  "), VehicleField::Marca, 30, VehicleField::Modello},
                                   F{QStringLiteral("  Targa: "), VehicleField::Targa, 12},
                                   F{QStringLiteral("  Titolare: "), VehicleField::Autista, 30},
                                   F{QStringLiteral("  Anno: "), VehicleField::Anno, 10},
                                   F{QStringLiteral("  Km: "), VehicleField::Chilometri, 0}});
    return line;
}

const SearchList::Keys& searchKeys() {
    // The field indices are fixed at compile time. Order follows the window, because searchFilter
    // pairs texts with these entries by position.
    static constexpr SearchList::Keys keys = {{
        {"Tipo", VehicleField::Tipo},
        {"Destinazione", VehicleField::Destinazione},
        {"Marca", VehicleField::Marca},
        {"Modello", VehicleField::Modello},
        {"Targa", VehicleField::Targa},
        {"Stato", VehicleField::Stato},
        {"Autista", VehicleField::Autista},
        {"Meccanico", VehicleField::Meccanico},
        {"Proprietario", VehicleField::Proprietario},
        {"Note", VehicleField::Note},
    }};
    return keys;
}

RecordFilter searchFilter(const SearchList::Texts& texts) {
    return SearchList::filter(Layouts::autoparco(), searchKeys(), texts);
}

void search(ArchiveFile& archive, const RecordFilter& filter, SummaryLines& into) {
    SummaryScan::collectSorted(archive, filter, searchLine(), into);
}

void search(ArchiveFile& archive, const RecordFilter& filter, QStringList& into) {
    SummaryScan::collectSorted(archive, filter, searchLine(), into);
}

QString countText(qsizetype lines) {
    // Returned without the final period that ClientLists::countText adds.
    return SearchList::countSentence(lines);
}

} // namespace FleetLists
