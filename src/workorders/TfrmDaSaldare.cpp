#include "workorders/TfrmDaSaldare.h"

#include "archive/ArchiveFile.h"
#include "archive/Layouts.h"
#include "archive/WorkOrderLists.h"
#include "media/RecordDisplay.h"
#include "print/SummaryListPrint.h"
#include "ui/ArchiveGuard.h"
#include "ui/EnterChain.h"
#include "ui/SummaryList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

const QSize windowSize(1040, 620);

QPushButton* button(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1StringView(name));
    b->setMinimumWidth(110);
    return b;
}

} // namespace

TfrmDaSaldare::TfrmDaSaldare(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmDaSaldare"));
    setWindowTitle(QStringLiteral(" Riepilogo conti non saldati"));
    setFixedSize(windowSize);

    lstRecords = new SummaryList(this);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
    lstRecords->setScrollWidth(1600);
    lblRigo03 =
        new QLabel(QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda"), this);
    lblRigo03->setObjectName(QStringLiteral("lblRigo03"));
    txtTrova = new QLineEdit(this);
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    txtTrova->setAccessibleName(QStringLiteral("Trova"));
    txtTrova->setMinimumWidth(320);
    btnTrova = button(this, "btnTrova", QStringLiteral("Trova"));
    btnStampa = button(this, "btnStampa", QStringLiteral("Stampa"));
    btnChiudi = button(this, "btnChiudi", QStringLiteral("Chiudi"));
    EnterChain::onEnter(txtTrova, [this] { btnTrova->setFocus(Qt::TabFocusReason); });

    auto* commands = new QHBoxLayout;
    commands->addWidget(txtTrova);
    commands->addWidget(btnTrova);
    commands->addStretch();
    commands->addWidget(btnStampa);
    commands->addWidget(btnChiudi);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(lstRecords, 1);
    layout->addWidget(lblRigo03);
    layout->addLayout(commands);

    connect(btnTrova, &QPushButton::clicked, this, &TfrmDaSaldare::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmDaSaldare::btnStampaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    connect(lstRecords, &SummaryList::doubleClickedList, this, &TfrmDaSaldare::lstRecordsDblClick);
}

void TfrmDaSaldare::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    FormShow();
}

void TfrmDaSaldare::FormShow() {
    m_find.forget();
    lstRecords->selectRow(0);
    txtTrova->clear();
    QStringList lines;
    bool opened = false;
    // A list that cannot be read to its end shows what was read, without a word.
    ArchiveGuard::runSilently([&] {
        ArchiveFile archive(Layouts::interventi());
        opened = true;
        WorkOrderLists::unpaid(archive, lines);
    });
    if (opened)
        lstRecords->setLines(std::move(lines));
    txtTrova->setFocus();
}

void TfrmDaSaldare::done(int result) {
    lstRecords->clear();
    QDialog::done(result);
}

void TfrmDaSaldare::btnTrovaClick() {
    m_find.run(this, *lstRecords, txtTrova->text());
}

void TfrmDaSaldare::btnStampaClick() {
    SummaryListPrint::print(this, reportName, printedTitle, lstRecords->lines());
}

void TfrmDaSaldare::lstRecordsDblClick() {
    // Whatever goes wrong, the window closes without a word; the owner keeps what was already
    // written into it. There is no tag: the sheet always goes to the owner.
    ArchiveGuard::runSilently([this] {
        const qsizetype row = lstRecords->selectedRow();
        if (row >= 0)
            RecordDisplay::showLine(parentWidget(), WorkOrderLists::summaryLine(),
                                    lstRecords->lines().at(row));
    });
    accept();
}
