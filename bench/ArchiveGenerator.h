#pragma once

#include "archive/Layout.h"

#include <QString>
#include <QtGlobal>

// Large archives that look like a shop's own: Italian people, companies, towns and plates, dates and
// amounts in our formats, accented letters and the euro sign, multi-line descriptions, and the
// leftovers of earlier records in the undefined field tails. The same seed gives the same bytes.
namespace ArchiveGenerator {

// Writes `count` records of `layout` into `folder` under the archive's own file name, replacing any
// archive there. The file appears only when complete. Throws StorageError on a write failure.
void write(const Layout& layout, qint64 count, const QString& folder, quint64 seed = 1252);

} // namespace ArchiveGenerator
