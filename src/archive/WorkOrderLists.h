#pragma once

#include "archive/ArchiveFile.h"
#include "archive/RecordFilter.h"
#include "archive/SearchList.h"
#include "archive/SummaryLine.h"
#include "archive/SummaryLines.h"

#include <QStringList>
#include <array>

// The two lists of work-order sheets, the search and the unpaid sheets, as both the windows and the
// command line build them.
namespace WorkOrderLists {

// A sheet's summary line: number, date, client, phone, make and model, plate and total.
const SummaryLine& summaryLine();

// The ten partial keys of the search, in the order of its window.
using SearchKey = SearchList::Key;
const SearchList::Keys& searchKeys();

// The search's filter from the texts of the ten boxes, in searchKeys() order, as typed.
RecordFilter searchFilter(const SearchList::Texts& texts);

// Appends to `into` the lines of the sheets that satisfy every key of `filter`, in archive order.
// The windows keep the lines' bytes; the command line prints them decoded.
void search(ArchiveFile& archive, const RecordFilter& filter, SummaryLines& into);
void search(ArchiveFile& archive, const RecordFilter& filter, QStringList& into);

// Whether the sheet's bill is still to be paid: its paid flag, trimmed, is exactly "No".
bool isUnpaid(const char* record);

// Appends to `into` the lines of the unpaid sheets, in archive order.
void unpaid(ArchiveFile& archive, SummaryLines& into);
void unpaid(ArchiveFile& archive, QStringList& into);

// The search window's count line for `lines` lines.
QString countText(qsizetype lines);

} // namespace WorkOrderLists
