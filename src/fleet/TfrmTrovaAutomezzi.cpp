#include "fleet/TfrmTrovaAutomezzi.h"

#include "archive/FleetLists.h"
#include "archive/Layouts.h"
#include "archive/Record.h"
#include "archive/TextRules.h"
#include "print/SummaryListSheet.h"
#include "ui/HouseStyle.h"
#include "ui/NamedControls.h"

#include <QLabel>

namespace {

// The boxes' captions, in the order of FleetLists::searchKeys(), which names their fields.
const std::array<const char*, 10> captions = {
    "Tipo veicolo:",  "Destinazione ed uso:", "Marca:",     "Modello:",        "Targa:",
    "Stato veicolo:", "Proprietario:",        "Meccanico:", "Concessionario:", "Note:",
};

} // namespace

TfrmTrovaAutomezzi::TfrmTrovaAutomezzi(QWidget* owner)
    : SearchWindow(owner,
                   {.objectName = QStringLiteral("frmTrovaAutomezzi"),
                    .title = QStringLiteral(" Trova veicoli in archivio"),
                    .size = QSize(1040, 660),
                    .reportName = SummaryListSheet::defaultReportName,
                    .printedTitle = printedTitle,
                    .line = &FleetLists::searchLine()},
                   {.filters = filtersOf(FleetLists::searchKeys(), captions),
                    .keys = keysOf(&FleetLists::searchFilter),
                    .run = [](ArchiveFile& archive, const RecordFilter& filter,
                              SummaryLines& into) { FleetLists::search(archive, filter, into); },
                    .countText = FleetLists::countText,
                    .hint = QStringLiteral("Fare doppio clic sulla voce in elenco per richiamare la scheda"),
                    .tag = tagAutoparco}) {
    txtTipo = filterBox("Tipo");
    txtDestinazione = filterBox("Destinazione");
    txtMarca = filterBox("Marca");
    txtModello = filterBox("Modello");
    txtTarga = filterBox("Targa");
    txtStato = filterBox("Stato");
    txtAutista = filterBox("Autista");
    txtMeccanico = filterBox("Meccanico");
    txtProprietario = filterBox("Proprietario");
    txtNote = filterBox("Note");

    // The search stands on the steel-blue gradient, which shows through its panels' veil of white;
    // the hint under the list is crimson.
    setStyleSheet(HouseStyle::sheet(
        QStringLiteral("#frmTrovaAutomezzi { background: %1; }"
                       "#panAvvio, #panContainer { background: rgba(255, 255, "
                       "255, 150); border: 1px solid @panelFrame; "
                       "border-radius: 6px; }"
                       "#lblRigo03 { color: %2; }")
            .arg(HouseStyle::gradientToWhite(HouseStyle::steelBlue), hintColour.name(QColor::HexRgb))));
}

QWidget* TfrmTrovaAutomezzi::lineTarget() const {
    const QString mode = lblMemory->text();
    return mode == tagAutoparco || mode == tagClienti ? parentWidget() : nullptr;
}

// A client sheet takes six values of the vehicle into its vehicle boxes, and nothing else of it.
void TfrmTrovaAutomezzi::openRecord(QWidget* target, const Record& record, qint64 position) {
    if (lblMemory->text() != tagClienti) {
        SearchWindow::openRecord(target, record, position);
        return;
    }
    // Without a make the model stands alone, not after a blank.
    NamedControls::setText(target, QStringLiteral("txtMarca"),
                           TextRules::trim(QString(record.text(VehicleField::Marca) + QLatin1Char(' ') +
                                                   record.text(VehicleField::Modello))));
    // The client sheet's box captioned "Telaio:" is named after a colour.
    const std::pair<const char*, int> fields[] = {{"txtVeicolo", VehicleField::Tipo},
                                                  {"txtColore", VehicleField::Telaio},
                                                  {"txtImmatricolazione", VehicleField::Anno},
                                                  {"txtAlimentazione", VehicleField::Alimentazione},
                                                  {"txtTarga", VehicleField::Targa}};
    for (const auto& [control, field] : fields)
        NamedControls::setText(target, QLatin1StringView(control), record.text(field));
}
