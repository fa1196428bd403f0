#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The lines of a list window, one row each, read-only. Lists of a hundred thousand lines are common,
// so the view asks for rows instead of owning one item object per line.
class SummaryLinesModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit SummaryLinesModel(QObject* parent = nullptr);

    const QStringList& lines() const { return m_lines; }
    void setLines(QStringList lines);
    void clear() { setLines({}); }

    // The length of the longest line, in characters.
    qsizetype longest() const { return m_longest; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QStringList m_lines;
    qsizetype m_longest = 0;
};
