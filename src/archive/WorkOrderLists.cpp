/*
 * Binds the generic list code to the work-order archive: one summary line and ten search keys,
 * each built once as a function static, the filter built from them, and the two scans, each in a
 * SummaryLines and a QStringList form, that append lines in archive order.
 */
#include "archive/WorkOrderLists.h"

#include "archive/FieldCodec.h"
#include "archive/Layouts.h"
#include "archive/SummaryScan.h"

namespace WorkOrderLists {

const SummaryLine& summaryLine() {
    using F = SummaryLine::Column;
    // Built on the first call; the constructor throws StorageError if a field is outside the
    // layout. Captions take 51 characters and fixed widths 94, so every line is 145 characters
    // plus the total's trimmed text.
    static const SummaryLine line(Layouts::interventi(),
                                  {F{QStringLiteral("Scheda n. "), WorkOrderField::NumScheda, 10},
                                   F{QStringLiteral("  Data: "), WorkOrderField::Data, 10},
                                   F{QStringLiteral("  Cliente: "), WorkOrderField::Cliente, 25},
                                   F{QStringLiteral("  Tel. "), WorkOrderField::Recapito, 14},
                                   F{QStringLiteral("  "), WorkOrderField::Marca, 25},
                                   F{QStringLiteral("  Targa: "), WorkOrderField::Targa, 10},
                                   F{QStringLiteral("  \u20AC "), WorkOrderField::Totale, 0}});
    return line;
}

const SearchList::Keys& searchKeys() {
    // The order here is the index order of SearchList::Texts: the text at index i is matched
    // against field i of this list.
    static constexpr SearchList::Keys keys = {{
        {"NumScheda", WorkOrderField::NumScheda},
        {"Data", WorkOrderField::Data},
        {"Tecnico", WorkOrderField::Tecnico},
        {"Pratica", WorkOrderField::Pratica},
        {"Cliente", WorkOrderField::Cliente},
        {"Recapito", WorkOrderField::Recapito},
        {"Marca", WorkOrderField::Marca},
        {"Targa", WorkOrderField::Targa},
        {"Stato", WorkOrderField::Stato},
        {"Note", WorkOrderField::Note},
    }};
    return keys;
}

RecordFilter searchFilter(const SearchList::Texts& texts) {
    return SearchList::filter(Layouts::interventi(), searchKeys(), texts);
}

void search(ArchiveFile& archive, const RecordFilter& filter, SummaryLines& into) {
    // With no key in use, collect reserves room for every record of the archive before scanning.
    SummaryScan::collect(archive, filter, summaryLine(), into);
}

void search(ArchiveFile& archive, const RecordFilter& filter, QStringList& into) {
    SummaryScan::collect(archive, filter, summaryLine(), into);
}

bool isUnpaid(const char* record) {
    const Layout& layout = Layouts::interventi();
    return FieldCodec::readFlag(record, layout.fields[WorkOrderField::Pagato], layout.encoding) == false;
}

void unpaid(ArchiveFile& archive, SummaryLines& into) {
    // isUnpaid is the accept test, so every record is read and only those it accepts get a line;
    // nothing is reserved up front.
    SummaryScan::collect(archive, summaryLine(), into, isUnpaid);
}

void unpaid(ArchiveFile& archive, QStringList& into) {
    SummaryScan::collect(archive, summaryLine(), into, isUnpaid);
}

QString countText(qsizetype lines) {
    // The work-order count line ends with a period, which countSentence leaves out.
    return SearchList::countSentence(lines) + u'.';
}

} // namespace WorkOrderLists
