/*
 * The export window set to the client sheet and client-export help.
 */
#include "export/TfrmExpClienti.h"

#include "export/ExportSheet.h"

TfrmExpClienti::TfrmExpClienti(QWidget* parent)
    : ExportWindow(ExportSheets::clienti(), HelpTopic::ClientExport, parent) {
    setObjectName(QStringLiteral("frmExpClienti"));
}
