/*
 * Base of the list dialogs: a fixed-size dialog whose list part (list, hint, find box and buttons)
 * is built by a derived window through buildListPart. Each show the program asks for centres the
 * window and calls FormShow, where a derived window fills the list, often through fillSilently. A
 * double click opens the selected row through the overridable chain lineTarget, openRow and
 * openRecord, then accepts the dialog. Every way of closing passes through done, which empties the
 * list.
 */
#include "lists/SummaryListWindow.h"

#include "archive/ArchiveFile.h"
#include "archive/SummaryLine.h"
#include "archive/SummaryLines.h"
#include "lists/RecordDisplay.h"
#include "lists/SummaryList.h"
#include "lists/SummaryListPrint.h"
#include "ui/ArchiveGuard.h"
#include "ui/EnterChain.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

SummaryListWindow::SummaryListWindow(QWidget* owner, Setup setup)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_setup(std::move(setup)) {
    setObjectName(m_setup.objectName);
    setWindowTitle(m_setup.title);
    setFixedSize(m_setup.size);
}

QPushButton* SummaryListWindow::newButton(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1StringView(name));
    b->setMinimumWidth(110);
    return b;
}

QVBoxLayout* SummaryListWindow::buildListPart(QWidget* container, const QString& hint) {
    lstRecords = new SummaryList(container);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
    // The list scrolls sideways at least 1600 pixels, even when every line is shorter.
    lstRecords->setScrollWidth(1600);
    lblRigo03 = new QLabel(hint, container);
    lblRigo03->setObjectName(QStringLiteral("lblRigo03"));
    txtTrova = new QLineEdit(container);
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    txtTrova->setAccessibleName(QStringLiteral("Trova"));
    txtTrova->setMinimumWidth(320);
    btnTrova = newButton(container, "btnTrova", QStringLiteral("Trova"));
    btnStampa = newButton(container, "btnStampa", QStringLiteral("Stampa"));
    btnChiudi = newButton(container, "btnChiudi", QStringLiteral("Chiudi"));
    // Enter in the find box moves the focus to Trova instead of running the find.
    EnterChain::onEnter(txtTrova, [this] { btnTrova->setFocus(Qt::TabFocusReason); });

    m_commands = new QHBoxLayout;
    m_commands->addWidget(txtTrova);
    m_commands->addWidget(btnTrova);
    // The stretch splits the row: the find box and Trova sit on the left, Stampa and Chiudi on the
    // right. addCommand inserts before Stampa, so added buttons land on the right.
    m_commands->addStretch();
    m_commands->addWidget(btnStampa);
    m_commands->addWidget(btnChiudi);
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(lstRecords, 1);
    layout->addWidget(lblRigo03);
    layout->addLayout(m_commands);

    connect(btnTrova, &QPushButton::clicked, this, &SummaryListWindow::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &SummaryListWindow::btnStampaClick);
    // Chiudi rejects the dialog, which passes through done and so empties the list.
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    connect(lstRecords, &SummaryList::doubleClickedList, this, &SummaryListWindow::lstRecordsDblClick);
    return layout;
}

void SummaryListWindow::addCommand(QPushButton* button) {
    // Needs buildListPart to have run first, because m_commands is null until then.
    m_commands->insertWidget(m_commands->indexOf(btnStampa), button);
}

void SummaryListWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show, which comes from the window system, keeps the position and the contents.
    // Only a show the program asks for centres the window and refreshes it.
    if (event->spontaneous())
        return;
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    FormShow();
}

void SummaryListWindow::fillSilently(void (*scan)(ArchiveFile&, SummaryLines&)) {
    SummaryLines lines;
    // opened turns true only after the ArchiveFile constructor has returned. A failure while
    // opening therefore leaves the list as it was, while a failure during scan still shows the
    // lines read so far.
    bool opened = false;
    ArchiveGuard::runSilently([&] {
        ArchiveFile archive(m_setup.line->layout());
        opened = true;
        scan(archive, lines);
    });
    if (opened)
        lstRecords->setLines(std::move(lines));
}

void SummaryListWindow::FormShow() {
    m_find.forget();
    // On an empty list, row 0 clears the selection instead (see SummaryList::selectRow).
    lstRecords->selectRow(0);
    txtTrova->clear();
}

void SummaryListWindow::done(int result) {
    // Emptying the list on every close releases the lines, which can number in the hundreds of
    // thousands.
    lstRecords->clear();
    QDialog::done(result);
}

void SummaryListWindow::btnTrovaClick() {
    m_find.run(this, *lstRecords, txtTrova->text());
}

void SummaryListWindow::btnStampaClick() {
    // The lines are decoded again from the list, so the printout matches what the list shows now.
    SummaryListPrint::print(this, m_setup.reportName, printedTitle(), lstRecords->lines());
}

QString SummaryListWindow::printedTitle() const {
    return m_setup.printedTitle;
}

QWidget* SummaryListWindow::lineTarget() const {
    // The owner given to the constructor, which is the dialog's parent.
    return parentWidget();
}

void SummaryListWindow::openRecord(QWidget* target, const Record& record, qint64 position) {
    RecordDisplay::show(target, record, position);
}

void SummaryListWindow::lstRecordsDblClick() {
    // Whatever goes wrong (no line selected, an unreadable archive, a missing control), the window
    // closes without a word; the owner keeps what was already written into it.
    ArchiveGuard::runSilently([this] {
        const qsizetype row = lstRecords->selectedRow();
        // With no selection (row -1) or no target nothing is opened, but the window still closes
        // below.
        if (QWidget* target = lineTarget(); row >= 0 && target)
            openRow(target, row);
    });
    // Outside the guard, so the window closes whether or not opening threw.
    accept();
}

void SummaryListWindow::openRow(QWidget* target, qsizetype row) {
    // The row's text goes to Setup::line, and each record found comes back through the virtual
    // openRecord. A derived window can therefore change only how one record is shown.
    RecordDisplay::showLine(target, *m_setup.line, lstRecords->line(row),
                            [this](QWidget* window, const Record& record, qint64 position) {
                                openRecord(window, record, position);
                            });
}
