#pragma once

#include "archive/ArchiveFile.h"
#include "archive/RecordFilter.h"
#include "archive/SearchList.h"
#include "archive/SummaryLine.h"
#include "archive/SummaryLines.h"

#include <QStringList>

// The vehicle search's list, as the window and the command line build it: its lines sorted
// (SummaryLines::sort), not in archive order. A window keeps the lines' bytes (SummaryLines) and opens
// a chosen line with the same SummaryLine through SummaryScan::forEachWithLine or
// RecordDisplay::showLine, which compare every record's rebuilt line with it, so the last identical
// record is the one handed over.
namespace FleetLists {

// The vehicle search's line: the type `Tipo` (20 characters), two blanks, the make `Marca`, one blank
// and the model `Modello` (30), "  Targa: " and the plate (12), "  Titolare: " and the owner `Autista`
// (30), "  Anno: " and the registration `Anno` (10), "  Km: " and the kilometres `Chilometri` in full.
// Each field trimmed, each column padded with blanks and cut to its width.
const SummaryLine& searchLine();

// The ten partial keys of the search, in the order of its window: Tipo, Destinazione, Marca, Modello,
// Targa, Stato, Autista (the owner, "Proprietario:" on screen), Meccanico, Proprietario (the dealer,
// "Concessionario:" on screen), Note.
const SearchList::Keys& searchKeys();

// The search's filter from the texts of the ten boxes, in searchKeys() order, as typed.
RecordFilter searchFilter(const SearchList::Texts& texts);

// The lines of the vehicles that satisfy every key of `filter`, added to `into` and sorted. The
// window's list takes the SummaryLines (sorted with any lines it held); the command line prints the
// decoded lines (appended, sorted among themselves). Throws StorageError; the lines gathered before
// a failure are added, sorted, all the same.
void search(ArchiveFile& archive, const RecordFilter& filter, SummaryLines& into);
void search(ArchiveFile& archive, const RecordFilter& filter, QStringList& into);

// The search window's count line for `lines` lines: "Il presente riepilogo contiene N schede",
// without a final period, unlike the other searches.
QString countText(qsizetype lines);

} // namespace FleetLists
