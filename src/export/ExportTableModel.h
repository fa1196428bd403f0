#pragma once

#include "export/ExportTable.h"

#include <QAbstractTableModel>

// The export window's grid over an ExportTable: one row per record, column 0 the record position,
// the grid headers of the export. A hundred thousand rows cost the view nothing: it asks only for
// the cells it paints, and a cell is decoded when asked for. Cells of columns without the read-only
// mark can be edited; what is typed goes into the exported file, never into the archive.
class ExportTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ExportTableModel(const ExportSheet& sheet, QObject* parent = nullptr);

    // Rows shown while the table holds no record, so that an empty grid still looks like one. They
    // are not data: empty, not editable, never exported.
    static constexpr int blankRows = 10;

    const ExportTable& table() const { return m_table; }

    // Reads the archive into the table (ExportTable::load), the view following. Throws as the table
    // does; the rows read before a failure stay in view.
    void load(ArchiveFile& archive);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    ExportTable m_table;
};
