/*
 * Presents an ExportTable to Qt item views. Column 0 shows the record position and the other
 * columns show the exported cells. Edits go into the table through ExportTable::setText. An empty
 * table still reports blankRows rows; these show nothing and cannot be edited.
 */
#include "export/ExportTableModel.h"

ExportTableModel::ExportTableModel(const ExportSheet& sheet, QObject* parent)
    : QAbstractTableModel(parent)
    , m_table(sheet) {}

void ExportTableModel::load(ArchiveFile& archive) {
    // The reset is also ended when load throws, so views never stay inside a reset. They then show
    // the rows read before the failure.
    beginResetModel();
    try {
        m_table.load(archive);
    } catch (...) {
        endResetModel();
        throw;
    }
    endResetModel();
}

int ExportTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    // With no records the grid keeps blankRows empty rows. data() and flags() treat any row at or
    // past the table's real count as blank.
    return m_table.rowCount() == 0 ? blankRows : static_cast<int>(m_table.rowCount());
}

int ExportTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_table.columnCount();
}

QVariant ExportTableModel::data(const QModelIndex& index, int role) const {
    // Edit and display roles give the same text, so an editor opens on the cell's current value.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole) ||
        index.row() >= m_table.rowCount())
        return {};
    return m_table.text(index.row(), index.column());
}

QVariant ExportTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == 0)
        return QString::fromUtf8(ExportSheet::positionHeader);
    return QString::fromUtf8(m_table.sheet().columns[static_cast<std::size_t>(section - 1)].gridHeader);
}

Qt::ItemFlags ExportTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Column 0, placeholder rows and read-only columns are never editable. This is the same rule
    // ExportTable::setText enforces.
    const bool editable = index.column() > 0 && index.row() < m_table.rowCount() &&
                          !m_table.sheet().columns[static_cast<std::size_t>(index.column() - 1)].readOnly;
    return editable ? flags | Qt::ItemIsEditable : flags;
}

bool ExportTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // The table stores the text trimmed and in Windows-1252. The view is therefore told to refresh
    // both roles, since the value shown may differ from what was typed.
    if (!index.isValid() || role != Qt::EditRole ||
        !m_table.setText(index.row(), index.column(), value.toString()))
        return false;
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}
