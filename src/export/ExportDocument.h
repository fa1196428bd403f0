#pragma once

#include "archive/OutputFile.h"
#include "export/ExportTable.h"

#include <QByteArray>
#include <QString>

// The export file: an HTML table inside the workbook markup that spreadsheet programs open as a
// worksheet, all on one line, in Windows-1252.
namespace ExportDocument {

// How every export file begins: a file named for an export that begins otherwise is not replaced.
inline constexpr OutputFile::Kind fileKind{"un file esportato per il foglio di calcolo",
                                           "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\""};

// The whole document for the table: the header row, then one row per table row.
QByteArray build(const ExportTable& table);

// Writes the document to `path` through a temporary copy: a failure (typically the spreadsheet
// program holding the old file open) leaves the old file as it was. Throws StorageError.
void write(const ExportTable& table, const QString& path);

// The export file's path in `folder` (the program folder when empty).
QString pathIn(const ExportSheet& sheet, const QString& folder = {});

} // namespace ExportDocument
