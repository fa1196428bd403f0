/*
 * Builds the two client lists from one shared column layout over the clienti layout. Each layout
 * lives in a function-local static, so collecting lines and later reopening a chosen line compare
 * records against the same SummaryLine object. The search narrows records through a RecordFilter
 * built from the ten keys. The call-back list passes isToCallBack to SummaryScan::collectSorted as
 * a per-record test instead. The two overloads of each list differ only in the container they
 * fill.
 */
#include "archive/ClientLists.h"

#include "archive/FieldCodec.h"
#include "archive/Layouts.h"
#include "archive/SummaryScan.h"

namespace ClientLists {

namespace {

// The two lines differ only in their last column.
SummaryLine clientLine(int last) {
    using F = SummaryLine::Column;
    // Width 0 on the last column leaves it uncut, so only that column can carry the long Note or
    // Questioni text. The first column joins Cognome and Nome within one 30-character width.
    return SummaryLine(Layouts::clienti(), {F{QString(), ClientField::Cognome, 30, ClientField::Nome},
                                            F{QStringLiteral("  Tel. "), ClientField::Recapito, 16},
                                            F{QStringLiteral("  "), ClientField::Marca, 20},
                                            F{QStringLiteral("  Targa: "), ClientField::Targa, 10},
                                            F{QStringLiteral("  "), last, 0}});
}

} // namespace

const SummaryLine& searchLine() {
    // Built once on first call and never destroyed before exit, so the returned reference stays
    // valid for as long as a window keeps lines to reopen.
    static const SummaryLine line = clientLine(ClientField::Note);
    return line;
}

const SummaryLine& callBackLine() {
    static const SummaryLine line = clientLine(ClientField::Questioni);
    return line;
}

const SearchList::Keys& searchKeys() {
    // searchFilter pairs the typed texts with these entries by position, so reordering them
    // changes which box feeds which field.
    static constexpr SearchList::Keys keys = {{
        {"Cognome", ClientField::Cognome},
        {"Ditta", ClientField::Ditta},
        {"PartitaIva", ClientField::PartitaIva},
        {"CodFisc", ClientField::CodFisc},
        {"ComuneRes", ClientField::ComuneRes},
        {"Marca", ClientField::Marca},
        {"Targa", ClientField::Targa},
        {"TelCel", ClientField::TelCel},
        {"Questioni", ClientField::Questioni},
        {"Note", ClientField::Note},
    }};
    return keys;
}

RecordFilter searchFilter(const SearchList::Texts& texts) {
    return SearchList::filter(Layouts::clienti(), searchKeys(), texts);
}

void search(ArchiveFile& archive, const RecordFilter& filter, SummaryLines& into) {
    SummaryScan::collectSorted(archive, filter, searchLine(), into);
}

void search(ArchiveFile& archive, const RecordFilter& filter, QStringList& into) {
    SummaryScan::collectSorted(archive, filter, searchLine(), into);
}

bool isToCallBack(const char* record) {
    const Layout& layout = Layouts::clienti();
    // readFlag yields an optional, and comparing it with true fails both for false and for an
    // empty optional. So only a readable "Sì" counts.
    return FieldCodec::readFlag(record, layout.fields[ClientField::Ricontatta], layout.encoding) == true;
}

void callBack(ArchiveFile& archive, SummaryLines& into) {
    // No RecordFilter here: every record goes through isToCallBack, and callBackLine shows
    // Questioni where the search shows Note.
    SummaryScan::collectSorted(archive, callBackLine(), into, isToCallBack);
}

void callBack(ArchiveFile& archive, QStringList& into) {
    SummaryScan::collectSorted(archive, callBackLine(), into, isToCallBack);
}

QString countText(qsizetype lines) {
    // The period appended here is the one FleetLists::countText leaves off.
    return SearchList::countSentence(lines) + u'.';
}

} // namespace ClientLists
