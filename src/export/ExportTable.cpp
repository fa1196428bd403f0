#include "export/ExportTable.h"

#include "archive/ArchiveFile.h"
#include "archive/Cp1252.h"
#include "archive/FieldCodec.h"
#include "archive/StorageError.h"
#include "archive/TextRules.h"

#include <algorithm>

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
    const auto fieldOf = [&](int index) -> const FieldDef& {
        return layout.fields[static_cast<std::size_t>(index)];
    };
    // The most a row can take: every field full, a blank in each composed cell. A row of the widest
    // archive stays far below the 65,535 bytes a cell's end can count.
    qsizetype widestRow = 0;
    for (const ExportColumn& column : columns)
        widestRow += fieldOf(column.field).maxChars() +
                     (column.second >= 0 ? 1 + fieldOf(column.second).maxChars() : 0);
    m_rowStarts.reserve(static_cast<std::size_t>(records) + 1);
    m_cellEnds.reserve(static_cast<std::size_t>(records) * columns.size());

    // Bytes are copied through a plain pointer into a buffer grown ahead of the row: two and a half
    // million small appends cost more in QByteArray's checks than in copying. A guess at the filled
    // part of a record sizes it first.
    qsizetype used = 0;
    m_bytes.resize(records * 160 + widestRow);
    auto field = [&](const char* record, int index) {
        return TextRules::trim(FieldCodec::stored(record, fieldOf(index), layout.encoding));
    };
    try {
        archive.forEachRecordInPlace([&](const char* record, qint64) {
            if (m_bytes.size() - used < widestRow)
                m_bytes.resize(std::max(m_bytes.size() * 2, used + widestRow));
            char* const row = m_bytes.data() + used;
            char* out = row;
            for (const ExportColumn& column : columns) {
                const QByteArrayView first = field(record, column.field);
                out = std::copy(first.begin(), first.end(), out);
                if (column.second >= 0) {
                    // Two trimmed fields and one blank, trimmed again: a missing half leaves no blank.
                    const QByteArrayView second = field(record, column.second);
                    if (!first.isEmpty() && !second.isEmpty())
                        *out++ = ' ';
                    out = std::copy(second.begin(), second.end(), out);
                }
                m_cellEnds.push_back(static_cast<std::uint16_t>(out - row));
            }
            used += out - row;
            m_rowStarts.push_back(used);
        });
    } catch (...) {
        m_bytes.resize(used);
        throw;
    }
    m_bytes.resize(used);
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
