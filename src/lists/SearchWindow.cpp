/*
 * Runs a search window in two panels. The constructor builds the filter panel from the Search
 * table and the result panel, and hides the result panel. Pressing Cerca shows the waiting text;
 * releasing it reads the boxes, turns them into keys, runs the search under ArchiveGuard and fills
 * the list. Only a search that completes swaps the filter panel for the result panel. lineTarget()
 * hands opened lines to the owner only when the caller tag matches the search's tag.
 */
#include "lists/SearchWindow.h"

#include "archive/ArchiveFile.h"
#include "archive/SummaryLine.h"
#include "lists/SummaryList.h"
#include "ui/ArchiveGuard.h"
#include "ui/EnterChain.h"
#include "ui/FocusHighlight.h"
#include "ui/HouseStyle.h"
#include "ui/NamedControls.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

SearchWindow::SearchWindow(QWidget* owner, Setup setup, Search search)
    : SummaryListWindow(owner, std::move(setup))
    , m_search(std::move(search)) {
    lblMemory = NamedControls::addCallerTag(this);

    buildFilterPanel();
    buildResultPanel();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(panAvvio);
    layout->addWidget(panContainer);
    panContainer->hide();

    // `pressed` fires before `clicked`, which comes on release, so the waiting text is painted
    // before the search starts.
    connect(btnCerca, &QPushButton::pressed, this, &SearchWindow::btnCercaMouseDown);
    connect(btnCerca, &QPushButton::clicked, this, &SearchWindow::btnCercaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

void SearchWindow::buildFilterPanel() {
    panAvvio = new QFrame(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    panAvvio->setFrameShape(QFrame::StyledPanel);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    int row = 0;
    // Each filter names three controls from its field: "Targa" gives `txtTarga`, `lblTarga` and
    // `effTarga`. filterBox() finds boxes by that `txt` name.
    for (const Filter& filter : m_search.filters) {
        const QLatin1StringView field(filter.field);
        auto* edit = new QLineEdit(panAvvio);
        edit->setObjectName(QString(QStringLiteral("txt") + field));
        QFont bold = edit->font();
        bold.setBold(true);
        edit->setFont(bold);
        edit->setMinimumWidth(520);
        m_boxes.push_back(edit);

        auto* caption = new QLabel(filter.caption, panAvvio);
        caption->setObjectName(QString(QStringLiteral("lbl") + field));
        caption->setBuddy(edit);
        // The yellow frame shares the box's cell and shows round it while it has the focus.
        auto* frame = new QFrame(panAvvio);
        frame->setObjectName(QString(QStringLiteral("eff") + field));
        auto* inset = new QHBoxLayout;
        inset->setContentsMargins(3, 3, 3, 3);
        inset->addWidget(edit);
        grid->addWidget(caption, row, 0, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(frame, row, 1);
        // The frame and the inset share one cell, so the frame lies behind the box. The 3-pixel
        // margin leaves it visible round the box.
        grid->addLayout(inset, row, 1);
        FocusHighlight::bindFrame(edit, frame);
        ++row;
    }
    // Enter moves from each box to the next and from the last box back to the first.
    EnterChain::link({m_boxes.begin(), m_boxes.end()}, EnterChain::End::Wrap);

    lblAttendere = new QLabel(m_search.waiting, panAvvio);
    lblAttendere->setObjectName(QStringLiteral("lblAttendere"));
    QFont waitFont = lblAttendere->font();
    waitFont.setBold(true);
    lblAttendere->setFont(waitFont);
    lblAttendere->setStyleSheet(HouseStyle::sheet(QStringLiteral("color: @waitingRed;")));
    lblAttendere->hide();
    lblConta = new QLabel(panAvvio);
    lblConta->setObjectName(QStringLiteral("lblConta"));
    lblConta->hide();

    btnCerca = newButton(panAvvio, "btnCerca", QStringLiteral("Cerca"));
    btnAnnulla = newButton(panAvvio, "btnAnnulla", QStringLiteral("Chiudi"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblAttendere);
    buttons->addStretch();
    buttons->addWidget(btnCerca);
    buttons->addWidget(btnAnnulla);

    auto* layout = new QVBoxLayout(panAvvio);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->addStretch();
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);
}

void SearchWindow::buildResultPanel() {
    panContainer = new QFrame(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->setFrameShape(QFrame::StyledPanel);

    // Index 1 puts the count label second in the list part's layout, after whatever
    // buildListPart() placed first.
    QVBoxLayout* layout = buildListPart(panContainer, m_search.hint);
    lblTrovate = new QLabel(panContainer);
    lblTrovate->setObjectName(QStringLiteral("lblTrovate"));
    QFont bold = lblTrovate->font();
    bold.setBold(true);
    lblTrovate->setFont(bold);
    layout->insertWidget(1, lblTrovate);
}

std::vector<SearchWindow::Filter> SearchWindow::filtersOf(const SearchList::Keys& keys,
                                                          const std::array<const char*, 10>& captions) {
    std::vector<Filter> list;
    // Caption `i` goes with key `i`.
    for (std::size_t i = 0; i < keys.size(); ++i)
        list.push_back({keys[i].name, QString::fromUtf8(captions[i])});
    return list;
}

std::function<RecordFilter(const std::vector<QString>&)>
SearchWindow::keysOf(RecordFilter (*searchFilter)(const SearchList::Texts& texts)) {
    return [searchFilter](const std::vector<QString>& texts) {
        SearchList::Texts typed;
        // At most as many texts as Texts holds are copied; extra boxes are dropped and missing
        // places keep their default value.
        std::copy_n(texts.begin(), std::min(texts.size(), typed.size()), typed.begin());
        return searchFilter(typed);
    };
}

QLineEdit* SearchWindow::filterBox(const char* field) const {
    const QString name = QString(QStringLiteral("txt") + QLatin1StringView(field));
    // A linear search by object name; nullptr when no box was made for `field`.
    for (QLineEdit* box : m_boxes)
        if (box->objectName() == name)
            return box;
    return nullptr;
}

void SearchWindow::FormShow() {
    SummaryListWindow::FormShow();
    if (!m_boxes.empty())
        m_boxes.front()->setFocus();
}

void SearchWindow::done(int result) {
    // Hidden on every close, so a window shown again does not start with the waiting text.
    lblAttendere->hide();
    SummaryListWindow::done(result);
}

void SearchWindow::btnCercaMouseDown() {
    lblAttendere->show();
    // Painted now: the search that follows keeps the event loop busy until it ends.
    lblAttendere->repaint();
}

void SearchWindow::btnCercaClick() {
    std::vector<QString> texts;
    texts.reserve(m_boxes.size());
    for (const QLineEdit* box : m_boxes)
        texts.push_back(box->text());
    const RecordFilter keys = m_search.keys(texts);
    lblConta->setText(QString::number(keys.size()));

    SummaryLines lines;
    bool opened = false;
    // `opened` turns true only once the archive constructor has returned. A failure while opening
    // leaves the list as it was, while a failure during the run still shows the lines appended so
    // far.
    const bool done = ArchiveGuard::run(this, MessageKind::Plain, [&] {
        ArchiveFile archive(keys.layout());
        opened = true;
        m_search.run(archive, keys, lines);
    });
    // After a failure the list shows what was found before it, and the filters stay on screen.
    if (opened)
        lstRecords->setLines(std::move(lines));
    // After a failure, the filter panel stays and the result panel stays hidden.
    if (!done)
        return;
    lblTrovate->setText(m_search.countText(lstRecords->count()));
    panAvvio->hide();
    panContainer->show();
    // The find box is cleared and focused, so the first word typed searches the new results.
    txtTrova->clear();
    txtTrova->setFocus();
}

QWidget* SearchWindow::lineTarget() const {
    // When the tag differs, there is no target and the line is opened in no window.
    return lblMemory->text() == m_search.tag ? parentWidget() : nullptr;
}
