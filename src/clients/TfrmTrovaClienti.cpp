/*
 * Configures the client search window and decides where a chosen line goes. The constructor hands
 * SearchWindow ten captioned filters, the search run through ClientLists::search, and the count
 * text. At a double click, lineTarget decides whether there is a target at all. openRecord then
 * either uses SearchWindow's own hand-off or, in work-order mode, fills five named controls of the
 * target.
 */
#include "clients/TfrmTrovaClienti.h"

#include "archive/ClientLists.h"
#include "archive/Layouts.h"
#include "archive/Record.h"
#include "print/SummaryListSheet.h"
#include "ui/NamedControls.h"

#include <QLabel>

namespace {

// The boxes' captions, in the order of ClientLists::searchKeys(), which names their fields.
const std::array<const char*, 10> captions = {
    "Cognome cliente:",
    "Denominazione Ditta:",
    "Partita IVA:",
    "Codice fiscale:",
    "Comune di residenza:",
    "Marca e modello veicolo:",
    "Targa:",
    "Tel. cellulare:",
    "Questioni in sospeso:",
    "Note:",
};

} // namespace

// filtersOf takes the keys and the captions side by side, so the n-th caption labels the n-th key.
// Reordering one list without the other mislabels the boxes.
TfrmTrovaClienti::TfrmTrovaClienti(QWidget* owner)
    : SearchWindow(owner,
                   {.objectName = QStringLiteral("frmTrovaClienti"),
                    .title = QStringLiteral(" Trova clienti in archivio"),
                    .size = QSize(1040, 660),
                    .reportName = SummaryListSheet::defaultReportName,
                    .printedTitle = printedTitle,
                    .line = &ClientLists::searchLine()},
                   {.filters = filtersOf(ClientLists::searchKeys(), captions),
                    .keys = keysOf(&ClientLists::searchFilter),
                    .run = [](ArchiveFile& archive, const RecordFilter& filter,
                              SummaryLines& into) { ClientLists::search(archive, filter, into); },
                    .countText = ClientLists::countText,
                    .hint = QStringLiteral("Fare doppio clic sulla voce in elenco per richiamare la scheda"),
                    .tag = tagClienti}) {}

// The mode word is read from lblMemory at the moment of the double click. Both known words send
// the line to the owner (parentWidget()). Any other word gives nullptr, so no sheet receives the
// client.
QWidget* TfrmTrovaClienti::lineTarget() const {
    const QString mode = lblMemory->text();
    return mode == tagClienti || mode == tagInterventi ? parentWidget() : nullptr;
}

// A work-order sheet takes the client's name, telephone and vehicle, and nothing else of it.
void TfrmTrovaClienti::openRecord(QWidget* target, const Record& record, qint64 position) {
    // Only the work-order mode is handled here. "clienti" keeps SearchWindow's default hand-off of
    // the whole record.
    if (lblMemory->text() != tagInterventi) {
        SearchWindow::openRecord(target, record, position);
        return;
    }
    // Surname and first name are joined by one blank and not trimmed afterwards. An empty first
    // name leaves a trailing blank, as in "Rossi ".
    NamedControls::setText(
        target, QStringLiteral("txtCliente"),
        QString(record.text(ClientField::Cognome) + QLatin1Char(' ') + record.text(ClientField::Nome)));
    // Each pair names a control on the work-order sheet and the client field it takes. The text is
    // copied as record.text returns it.
    const std::pair<const char*, int> fields[] = {{"txtRecapito", ClientField::Recapito},
                                                  {"txtVeicolo", ClientField::Veicolo},
                                                  {"txtMarca", ClientField::Marca},
                                                  {"txtTarga", ClientField::Targa}};
    for (const auto& [control, field] : fields)
        NamedControls::setText(target, QLatin1StringView(control), record.text(field));
}
