/*
 * Builds the work-order search window entirely from settings handed to SearchWindow: window
 * caption, size, printed report, and the search that WorkOrderLists runs over the archive. It then
 * keeps named pointers to the ten filter boxes the base built. The tag "interventi" goes with the
 * search settings.
 */
#include "workorders/TfrmTrovaInterventi.h"

#include "archive/WorkOrderLists.h"
#include "print/SummaryListSheet.h"

namespace {

// The boxes' captions, in the order of WorkOrderLists::searchKeys(), which names their fields.
const std::array<const char*, 10> captions = {
    "Scheda n.",
    "Data emissione (gg/mm/aaaa):",
    "Tecnico assegnato:",
    "Estremi pratica assicurativa:",
    "Cliente:",
    "Recapito telefonico:",
    "Marca e modello veicolo:",
    "Targa veicolo:",
    "Stato avanzamento lavori:",
    "Note:",
};

} // namespace

// filtersOf pairs each search key with the caption at the same index, so both the key order and
// the ten captions must change together or boxes get the wrong labels.
TfrmTrovaInterventi::TfrmTrovaInterventi(QWidget* owner)
    : SearchWindow(owner,
                   {.objectName = QStringLiteral("frmTrovaInterventi"),
                    .title = QStringLiteral(" Trova schede interventi in archivio"),
                    .size = QSize(1040, 660),
                    .reportName = SummaryListSheet::defaultReportName,
                    .printedTitle = printedTitle,
                    .line = &WorkOrderLists::summaryLine()},
                   {.filters = filtersOf(WorkOrderLists::searchKeys(), captions),
                    .keys = keysOf(&WorkOrderLists::searchFilter),
                    .run = [](ArchiveFile& archive, const RecordFilter& filter,
                              SummaryLines& into) { WorkOrderLists::search(archive, filter, into); },
                    .countText = WorkOrderLists::countText,
                    .hint = QStringLiteral("Fare doppio clic sulla voce in elenco per richiamare la scheda"),
                    .tag = QStringLiteral("interventi")}) {
    // Boxes are looked up by field name, so these names must match the names in
    // WorkOrderLists::searchKeys().
    txtNumScheda = filterBox("NumScheda");
    txtData = filterBox("Data");
    txtTecnico = filterBox("Tecnico");
    txtPratica = filterBox("Pratica");
    txtCliente = filterBox("Cliente");
    txtRecapito = filterBox("Recapito");
    txtMarca = filterBox("Marca");
    txtTarga = filterBox("Targa");
    txtStato = filterBox("Stato");
    txtNote = filterBox("Note");
}
