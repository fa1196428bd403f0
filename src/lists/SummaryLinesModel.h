#pragma once

#include "archive/SummaryLines.h"

#include <QAbstractListModel>
#include <QColor>
#include <vector>

// The lines of a list window, one row each, read-only. Lists of a hundred thousand lines are common,
// so the view asks for rows instead of owning one item object per line, and a row's text is decoded
// only when the view asks for it.
class SummaryLinesModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit SummaryLinesModel(QObject* parent = nullptr);

    const SummaryLines& lines() const { return m_lines; }
    // `colours` gives a line its own text colour (an invalid colour, or no entry past the end of the
    // vector, keeps the list's own): one small vector beside the lines, no object per row.
    void setLines(SummaryLines lines, std::vector<QColor> colours = {});
    void clear() { setLines({}); }

    // The length of the longest line, in characters.
    qsizetype longest() const { return m_lines.longest(); }

    // The view asks for the index of every row each time it lays the list out; answered here
    // without the default's calls back into rowCount() and columnCount().
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    SummaryLines m_lines;
    std::vector<QColor> m_colours;
};
