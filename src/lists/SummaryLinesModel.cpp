#include "lists/SummaryLinesModel.h"

SummaryLinesModel::SummaryLinesModel(QObject* parent)
    : QAbstractListModel(parent) {}

void SummaryLinesModel::setLines(SummaryLines lines) {
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

int SummaryLinesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant SummaryLinesModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_lines.size())
        return {};
    return m_lines.text(index.row());
}
