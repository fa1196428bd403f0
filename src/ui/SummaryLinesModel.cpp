/*
 * Serves a list of lines as a flat, read-only list model. setLines replaces them all in one model
 * reset and recomputes the longest line's length.
 */
#include "ui/SummaryLinesModel.h"

#include <algorithm>

SummaryLinesModel::SummaryLinesModel(QObject* parent)
    : QAbstractListModel(parent) {}

void SummaryLinesModel::setLines(QStringList lines) {
    // The reset tells attached views to drop every row they know and re-query the count and data.
    beginResetModel();
    m_lines = std::move(lines);
    // Reset to 0 so an empty list reports 0.
    m_longest = 0;
    for (const QString& line : std::as_const(m_lines))
        m_longest = std::max(m_longest, line.size());
    endResetModel();
}

int SummaryLinesModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant SummaryLinesModel::data(const QModelIndex& index, int role) const {
    // Only the display role has data; a row past the end gives an invalid QVariant.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_lines.size())
        return {};
    return m_lines.at(index.row());
}
