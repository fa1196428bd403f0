#include "print/TfrmStampaScheda.h"

#include "print/WorkOrderSheet.h"
#include "report/ReportOutput.h"

TfrmStampaScheda::TfrmStampaScheda(QWidget* owner)
    : SheetPrintWindow(
          owner,
          {QStringLiteral(" Stampa documento"), QStringLiteral("Stampa"), QStringLiteral("Stampa documento"),
           QStringLiteral("Il documento verrà stampato su carta con i dati digitati nei campi di "
                          "testo.\n\nPremere Stampa per avviare la stampa oppure Annulla per "
                          "annullare l'operazione."),
           QStringLiteral("Attenzione: la stampa non è andata a buon fine."), QRect(22, 26, 317, 198)}) {
    setObjectName(QStringLiteral("frmStampaScheda"));
}

void TfrmStampaScheda::output(const std::vector<report::PreparedPage>& pages) {
    // A user who closes the print dialog has chosen not to print: no message.
    report::print(this, WorkOrderSheet::reportName, pages);
}
