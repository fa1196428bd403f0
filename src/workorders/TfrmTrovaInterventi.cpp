#include "workorders/TfrmTrovaInterventi.h"

#include "archive/ArchiveFile.h"
#include "archive/Layouts.h"
#include "archive/WorkOrderLists.h"
#include "lists/SummaryList.h"
#include "print/SummaryListSheet.h"
#include "ui/ArchiveGuard.h"
#include "ui/EnterChain.h"
#include "ui/FocusHighlight.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString tagInterventi = QStringLiteral("interventi");

QLineEdit* filterBox(QWidget* parent, const char* field) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString(QStringLiteral("txt") + QLatin1StringView(field)));
    QFont bold = edit->font();
    bold.setBold(true);
    edit->setFont(bold);
    edit->setMinimumWidth(520);
    return edit;
}

} // namespace

TfrmTrovaInterventi::TfrmTrovaInterventi(QWidget* owner)
    : SummaryListWindow(owner, {.objectName = QStringLiteral("frmTrovaInterventi"),
                                .title = QStringLiteral(" Trova schede interventi in archivio"),
                                .size = QSize(1040, 660),
                                .reportName = SummaryListSheet::defaultReportName,
                                .printedTitle = printedTitle,
                                .line = &WorkOrderLists::summaryLine()}) {
    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    buildFilterPanel();
    buildResultPanel();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(panAvvio);
    layout->addWidget(panContainer);
    panContainer->hide();

    connect(btnCerca, &QPushButton::pressed, this, &TfrmTrovaInterventi::btnCercaMouseDown);
    connect(btnCerca, &QPushButton::clicked, this, &TfrmTrovaInterventi::btnCercaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmTrovaInterventi::buildFilterPanel() {
    panAvvio = new QFrame(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    panAvvio->setFrameShape(QFrame::StyledPanel);

    txtNumScheda = filterBox(panAvvio, "NumScheda");
    txtData = filterBox(panAvvio, "Data");
    txtTecnico = filterBox(panAvvio, "Tecnico");
    txtPratica = filterBox(panAvvio, "Pratica");
    txtCliente = filterBox(panAvvio, "Cliente");
    txtRecapito = filterBox(panAvvio, "Recapito");
    txtMarca = filterBox(panAvvio, "Marca");
    txtTarga = filterBox(panAvvio, "Targa");
    txtStato = filterBox(panAvvio, "Stato");
    txtNote = filterBox(panAvvio, "Note");
    const std::array<QString, 10> captions = {
        QStringLiteral("Scheda n."),
        QStringLiteral("Data emissione (gg/mm/aaaa):"),
        QStringLiteral("Tecnico assegnato:"),
        QStringLiteral("Estremi pratica assicurativa:"),
        QStringLiteral("Cliente:"),
        QStringLiteral("Recapito telefonico:"),
        QStringLiteral("Marca e modello veicolo:"),
        QStringLiteral("Targa veicolo:"),
        QStringLiteral("Stato avanzamento lavori:"),
        QStringLiteral("Note:"),
    };

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    const std::array<QLineEdit*, 10> boxes = filters();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        QLineEdit* edit = boxes[i];
        const QString field = edit->objectName().mid(3);
        auto* caption = new QLabel(captions[i], panAvvio);
        caption->setObjectName(QString(QStringLiteral("lbl") + field));
        caption->setBuddy(edit);
        // The yellow frame shares the box's cell and shows round it while it has the focus.
        auto* frame = new QFrame(panAvvio);
        frame->setObjectName(QString(QStringLiteral("eff") + field));
        auto* inset = new QHBoxLayout;
        inset->setContentsMargins(3, 3, 3, 3);
        inset->addWidget(edit);
        const int row = static_cast<int>(i);
        grid->addWidget(caption, row, 0, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(frame, row, 1);
        grid->addLayout(inset, row, 1);
        FocusHighlight::bindFrame(edit, frame);
    }
    EnterChain::link({boxes.begin(), boxes.end()}, EnterChain::End::Wrap);

    lblAttendere = new QLabel(QStringLiteral("Ricerca schede in corso. Attendere..."), panAvvio);
    lblAttendere->setObjectName(QStringLiteral("lblAttendere"));
    QFont waitFont = lblAttendere->font();
    waitFont.setBold(true);
    lblAttendere->setFont(waitFont);
    lblAttendere->setStyleSheet(QStringLiteral("color: #B22222;"));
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

void TfrmTrovaInterventi::buildResultPanel() {
    panContainer = new QFrame(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->setFrameShape(QFrame::StyledPanel);

    QVBoxLayout* layout = buildListPart(
        panContainer, QStringLiteral("Fare doppio clic sulla voce in elenco per richiamare la scheda"));
    lblTrovate = new QLabel(panContainer);
    lblTrovate->setObjectName(QStringLiteral("lblTrovate"));
    QFont bold = lblTrovate->font();
    bold.setBold(true);
    lblTrovate->setFont(bold);
    layout->insertWidget(1, lblTrovate);
}

std::array<QLineEdit*, 10> TfrmTrovaInterventi::filters() const {
    return {txtNumScheda, txtData,  txtTecnico, txtPratica, txtCliente,
            txtRecapito,  txtMarca, txtTarga,   txtStato,   txtNote};
}

void TfrmTrovaInterventi::FormShow() {
    SummaryListWindow::FormShow();
    txtNumScheda->setFocus();
}

void TfrmTrovaInterventi::done(int result) {
    lblAttendere->hide();
    SummaryListWindow::done(result);
}

void TfrmTrovaInterventi::btnCercaMouseDown() {
    lblAttendere->show();
    // Painted now: the search that follows keeps the event loop busy until it ends.
    lblAttendere->repaint();
}

void TfrmTrovaInterventi::btnCercaClick() {
    std::array<QString, 10> texts;
    const std::array<QLineEdit*, 10> boxes = filters();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        texts[i] = boxes[i]->text();
    const RecordFilter filter = WorkOrderLists::searchFilter(texts);
    lblConta->setText(QString::number(filter.size()));

    SummaryLines lines;
    bool opened = false;
    const bool done = ArchiveGuard::run(this, MessageKind::Plain, [&] {
        ArchiveFile archive(Layouts::interventi());
        opened = true;
        WorkOrderLists::search(archive, filter, lines);
    });
    // After a failure the list shows what was found before it, and the filters stay on screen.
    if (opened)
        lstRecords->setLines(std::move(lines));
    if (!done)
        return;
    lblTrovate->setText(WorkOrderLists::countText(lstRecords->count()));
    panAvvio->hide();
    panContainer->show();
    txtTrova->clear();
    txtTrova->setFocus();
}

QWidget* TfrmTrovaInterventi::lineTarget() const {
    return lblMemory->text() == tagInterventi ? parentWidget() : nullptr;
}
