#pragma once

#include "archive/ArchiveFile.h"
#include "archive/RecordFilter.h"
#include "archive/SearchList.h"
#include "archive/SummaryLine.h"
#include "archive/SummaryLines.h"

#include <QStringList>

// The two lists of client sheets, the client search and the clients to call back, as the windows and
// the command line build them. Both show their lines sorted (SummaryLines::sort), not in archive
// order. A window keeps the lines' bytes (SummaryLines) and opens a chosen line with the same
// SummaryLine through SummaryScan::forEachWithLine or RecordDisplay::showLine, which compare every
// record's rebuilt line with it, so the last identical record is the one handed over.
namespace ClientLists {

// The client search's line: surname, one blank and first name (30 characters), "  Tel. " and the
// preferred telephone `Recapito` (16), two blanks and the make and model `Marca` (20), "  Targa: " and
// the plate (10), two blanks and the notes `Note` in full. Each field trimmed, each column padded
// with blanks and cut to its width.
const SummaryLine& searchLine();

// The call-back list's line: the search's line with the outstanding issues `Questioni` in full
// instead of the notes.
const SummaryLine& callBackLine();

// The ten partial keys of the search, in the order of its window: Cognome (the surname only), Ditta,
// PartitaIva, CodFisc, ComuneRes, Marca, Targa, TelCel (the mobile number only), Questioni, Note.
const SearchList::Keys& searchKeys();

// The search's filter from the texts of the ten boxes, in searchKeys() order, as typed.
RecordFilter searchFilter(const SearchList::Texts& texts);

// The lines of the clients that satisfy every key of `filter`, added to `into` and sorted. The
// window's list takes the SummaryLines (sorted with any lines it held); the command line prints the
// decoded lines (appended, sorted among themselves). Throws StorageError; the lines gathered before
// a failure are added, sorted, all the same.
void search(ArchiveFile& archive, const RecordFilter& filter, SummaryLines& into);
void search(ArchiveFile& archive, const RecordFilter& filter, QStringList& into);

// Whether the client is to be called back: the call-back flag `Ricontatta`, trimmed, is exactly
// "Sì". "No", an empty flag or anything else is not; the outstanding issues are not looked at.
bool isToCallBack(const char* record);

// The lines (callBackLine) of the clients to call back, added to `into` and sorted, as search() does.
void callBack(ArchiveFile& archive, SummaryLines& into);
void callBack(ArchiveFile& archive, QStringList& into);

// The search window's count line for `lines` lines: "Il presente riepilogo contiene N schede.". The
// call-back list shows no count.
QString countText(qsizetype lines);

} // namespace ClientLists
