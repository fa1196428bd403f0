/*
 * Shows a SummaryLinesModel in a list view whose rows all share one size, which is computed from
 * the longest line and kept in the RowDelegate. setLines, setScrollWidth and any font or style
 * change each recompute that size through updateRowSize, which then asks the view to lay its items
 * out again. Selections and double clicks are turned into row numbers and the doubleClickedList
 * signal, so callers work with rows rather than model indexes.
 */
#include "lists/SummaryList.h"

#include "lists/SummaryLinesModel.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

// Every row gets the same size: the longest line's width (or the list's scroll width) and one text
// line's height. With uniform sizes the view asks for the first row's size only.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Read by sizeHint for every row and written only by SummaryList::updateRowSize.
    QSize rowSize;

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return rowSize; }
};

} // namespace

SummaryList::SummaryList(QWidget* parent)
    : QListView(parent)
    , m_model(new SummaryLinesModel(this)) {
    setModel(m_model);
    // The delegate must be installed before updateRowSize runs, because that method casts
    // itemDelegate() to RowDelegate.
    setItemDelegate(new RowDelegate(this));
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSize(12);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, Qt::black);
    colours.setColor(QPalette::Base, Qt::white);
    setPalette(colours);
    // With uniform sizes the view takes the first row's size for all rows, so a layout does not
    // visit every line.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    // Sideways scrolling moves by pixels, because each row is a single item as wide as the longest
    // line.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    updateRowSize();
}

void SummaryList::setScrollWidth(int pixels) {
    m_scrollWidth = pixels;
    updateRowSize();
}

void SummaryList::updateRowSize() {
    const QFontMetrics metrics(font());
    // A fixed-pitch font: a line is as wide as its number of characters.
    const qsizetype chars = std::max<qsizetype>(m_model->longest(), 1);
    // Leaves room for the focus frame on both sides plus four pixels, so the longest line's last
    // character fits inside the row.
    const int margin = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 4;
    // For example, 80 characters with an "M" 10 pixels wide and a 2-pixel focus margin need 80 ×
    // 10 + 8 = 808 pixels, and a scroll width of 1600 wins over that; an empty list still counts
    // one character.
    const int width = std::max(
        m_scrollWidth, static_cast<int>(chars) * metrics.horizontalAdvance(QLatin1Char('M')) + margin);
    // The row height is one text line plus two pixels. The delayed layout makes the view ask the
    // delegate again, because it does not notice the change by itself.
    static_cast<RowDelegate*>(itemDelegate())->rowSize = QSize(width, metrics.height() + 2);
    scheduleDelayedItemsLayout();
}

const SummaryLines& SummaryList::summaryLines() const {
    return m_model->lines();
}

QStringList SummaryList::lines() const {
    return m_model->lines().texts();
}

QString SummaryList::line(qsizetype row) const {
    return m_model->lines().text(row);
}

void SummaryList::setLines(SummaryLines lines, std::vector<QColor> colours) {
    m_model->setLines(std::move(lines), std::move(colours));
    updateRowSize();
}

void SummaryList::setLines(const QStringList& lines) {
    setLines(SummaryLines(lines));
}

void SummaryList::clear() {
    setLines(SummaryLines());
}

qsizetype SummaryList::count() const {
    return m_model->lines().size();
}

qsizetype SummaryList::selectedRow() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    // In single selection there is at most one selected index, so the first one is the row.
    return selected.isEmpty() ? -1 : selected.front().row();
}

void SummaryList::selectRow(qsizetype row) {
    // Any row outside 0 to count() - 1, including -1, clears the selection.
    if (row < 0 || row >= count()) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex index = m_model->index(static_cast<int>(row));
    // ClearAndSelect moves the current item and makes it the only selected one in a single step.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

void SummaryList::mouseDoubleClickEvent(QMouseEvent* event) {
    // The base handling runs first, and the signal then fires for a left double click wherever it
    // lands.
    QListView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClickedList();
}

void SummaryList::changeEvent(QEvent* event) {
    QListView::changeEvent(event);
    // Both events can change the character width, the line height or the focus margin that
    // updateRowSize measures.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateRowSize();
}
