/*
 * A one-column list model over SummaryLines, with an optional foreground colour per row.
 * setLines() replaces both and resets the whole model, so views reload every row.
 */
#include "lists/SummaryLinesModel.h"

#include <QBrush>

SummaryLinesModel::SummaryLinesModel(QObject* parent)
    : QAbstractListModel(parent) {}

void SummaryLinesModel::setLines(SummaryLines lines, std::vector<QColor> colours) {
    beginResetModel();
    m_lines = std::move(lines);
    m_colours = std::move(colours);
    endResetModel();
}

QModelIndex SummaryLinesModel::index(int row, int column, const QModelIndex& parent) const {
    // Rejects rows out of range, any column but 0, and any valid parent, so the list stays flat.
    if (row < 0 || row >= m_lines.size() || column != 0 || parent.isValid())
        return {};
    return createIndex(row, column);
}

int SummaryLinesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant SummaryLinesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_lines.text(index.row());
    if (role == Qt::ForegroundRole) {
        const auto row = static_cast<std::size_t>(index.row());
        // The colour list may be shorter than the lines; rows past its end, or with an invalid
        // colour, keep the view's default colour.
        if (row < m_colours.size() && m_colours[row].isValid())
            return QBrush(m_colours[row]);
    }
    return {};
}
