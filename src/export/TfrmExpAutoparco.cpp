/*
 * Opens the export window on the vehicle sheet with the vehicle-export help.
 */
#include "export/TfrmExpAutoparco.h"

#include "export/ExportSheet.h"

TfrmExpAutoparco::TfrmExpAutoparco(QWidget* parent)
    : ExportWindow(ExportSheets::autoparco(), HelpTopic::VehicleExport, parent) {
    setObjectName(QStringLiteral("frmExpAutoparco"));
}
