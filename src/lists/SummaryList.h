#pragma once

#include "archive/SummaryLines.h"

#include <QColor>
#include <QListView>
#include <QStringList>
#include <vector>

class SummaryLinesModel;

// The list of a list window: one fixed-width line per record in "Courier New" 12 points, black, one
// line selected at a time, scrolled sideways when the lines are wider than the list. Rows all have
// the same size, so the view lays out and scrolls a hundred thousand lines as fast as ten.
class SummaryList : public QListView {
    Q_OBJECT

public:
    explicit SummaryList(QWidget* parent = nullptr);

    // How far the lines scroll sideways at least, in pixels, whatever their length.
    void setScrollWidth(int pixels);

    // The lines as kept, in Windows-1252.
    const SummaryLines& summaryLines() const;
    // Every line decoded (a printout's worth of work), or the line of one row (0 to count() - 1).
    QStringList lines() const;
    QString line(qsizetype row) const;
    // `colours`: a text colour of its own for some lines (see SummaryLinesModel::setLines).
    void setLines(SummaryLines lines, std::vector<QColor> colours = {});
    // The texts stored in Windows-1252; a character the code page lacks becomes "?".
    void setLines(const QStringList& lines);
    void clear();
    qsizetype count() const;

    // The selected row, or -1.
    qsizetype selectedRow() const;
    // Selects `row` and scrolls it into view; -1 clears the selection.
    void selectRow(qsizetype row);

signals:
    // A double click anywhere in the list, on a line or beside the lines.
    void doubleClickedList();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateRowSize();

    SummaryLinesModel* m_model;
    int m_scrollWidth = 0;
};
