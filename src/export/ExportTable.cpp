#include "export/ExportTable.h"

#include "archive/ArchiveFile.h"
#include "archive/Cp1252.h"
#include "archive/FieldCodec.h"
#include "archive/StorageError.h"
#include "archive/TextRules.h"

#include <cstring>

ExportTable::ExportTable(const ExportSheet& sheet)
    : m_sheet(&sheet)
    , m_rowStarts{0} {}

void ExportTable::load(ArchiveFile& archive) {
    const Layout& layout = *m_sheet->layout;
    if (&archive.layout() != &layout)
        throw StorageError(std::string("export of ") + layout.fileName + " given " +
                           archive.layout().fileName);
    m_bytes.clear();
    m_rowStarts.assign(1, 0);
    m_cellEnds.clear();
    m_edits.clear();
    m_complete = false;

    const qint64 records = archive.count();
    const auto columns = m_sheet->columns;
    m_rowStarts.reserve(static_cast<std::size_t>(records) + 1);
    m_cellEnds.reserve(static_cast<std::size_t>(records) * columns.size());
    // A guess at the filled part of a record; the buffer grows if it is short.
    m_bytes.reserve(records * 192);

    auto field = [&](const char* record, int index) {
        return TextRules::trim(
            FieldCodec::stored(record, layout.fields[static_cast<std::size_t>(index)], layout.encoding));
    };
    archive.forEachRecord([&](const char* record, qint64) {
        const qsizetype rowStart = m_bytes.size();
        for (const ExportColumn& column : columns) {
            const QByteArrayView first = field(record, column.field);
            m_bytes.append(first);
            if (column.second >= 0) {
                // Two trimmed fields and one blank, trimmed again: a missing half leaves no blank.
                const QByteArrayView second = field(record, column.second);
                if (!first.isEmpty() && !second.isEmpty())
                    m_bytes.append(' ');
                m_bytes.append(second);
            }
            // A row holds at most a few thousand bytes: the widest record's fields together.
            m_cellEnds.push_back(static_cast<std::uint16_t>(m_bytes.size() - rowStart));
        }
        m_rowStarts.push_back(m_bytes.size());
    });
    m_complete = true;
}

QByteArrayView ExportTable::bytes(qsizetype row, int column) const {
    if (!m_edits.empty())
        if (const auto edit = m_edits.find({row, column}); edit != m_edits.end())
            return edit->second;
    const auto cols = m_sheet->columns.size();
    const std::size_t first = static_cast<std::size_t>(row) * cols;
    const std::size_t cell = first + static_cast<std::size_t>(column - 1);
    const qsizetype begin = column == 1 ? 0 : m_cellEnds[cell - 1];
    const qsizetype start = m_rowStarts[static_cast<std::size_t>(row)];
    return QByteArrayView(m_bytes.constData() + start + begin, m_cellEnds[cell] - begin);
}

QString ExportTable::text(qsizetype row, int column) const {
    if (column == 0)
        return QString::number(row + 1);
    return Cp1252::decode(bytes(row, column));
}

bool ExportTable::setText(qsizetype row, int column, QStringView text) {
    if (column < 1 || column >= columnCount() || row < 0 || row >= rowCount() ||
        m_sheet->columns[static_cast<std::size_t>(column - 1)].readOnly)
        return false;
    m_edits[{row, column}] = Cp1252::encode(TextRules::trimView(text));
    return true;
}
