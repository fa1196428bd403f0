#pragma once

#include "export/ExportSheet.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class ArchiveFile;

// Every record of an archive as the export shows and writes it: one row per record, in file order;
// column 0 the record position, then one cell per exported column, trimmed, composed cells joined by
// one blank. The cells are kept as the archive's Windows-1252 bytes in one buffer, read in one scan,
// and decoded only when asked for: a grid of a hundred thousand rows shows a few dozen at a time.
class ExportTable {
public:
    explicit ExportTable(const ExportSheet& sheet);

    const ExportSheet& sheet() const { return *m_sheet; }

    // Reads every record of `archive` (of the sheet's layout), replacing what the table held. A
    // failure throws StorageError; the rows read before it stay, and complete() is false.
    void load(ArchiveFile& archive);
    bool complete() const { return m_complete; }

    qsizetype rowCount() const { return static_cast<qsizetype>(m_rowStarts.size()) - 1; }
    int columnCount() const { return m_sheet->gridColumns(); }

    // The cell's text; column 0 is the record position.
    QString text(qsizetype row, int column) const;
    // The cell's Windows-1252 bytes, for columns 1 and up.
    QByteArrayView bytes(qsizetype row, int column) const;

    // The bytes of every cell as read from the archive, all rows together.
    qsizetype storedBytes() const { return m_bytes.size(); }

    // Changes a cell of a column without the read-only mark, in the table only (the archive is never
    // written): what the user typed in the grid goes into the file. The text is trimmed; a character
    // the code page lacks becomes "?". Returns false for column 0 and read-only columns.
    bool setText(qsizetype row, int column, QStringView text);

private:
    const ExportSheet* m_sheet;
    QByteArray m_bytes;                    // every cell's bytes, row after row
    std::vector<qsizetype> m_rowStarts;    // where each row starts in m_bytes, and where the last ends
    std::vector<std::uint16_t> m_cellEnds; // each cell's end, counted from its row's start
    std::map<std::pair<qsizetype, int>, QByteArray> m_edits;
    bool m_complete = true;
};
