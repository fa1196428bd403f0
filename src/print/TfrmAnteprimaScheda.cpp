#include "print/TfrmAnteprimaScheda.h"

#include "print/WorkOrderSheet.h"
#include "report/ReportOutput.h"

TfrmAnteprimaScheda::TfrmAnteprimaScheda(QWidget* owner)
    : SheetPrintWindow(owner,
                       {QStringLiteral(" Anteprima di stampa"), QStringLiteral("Mostra anteprima"),
                        QStringLiteral("Anteprima di stampa"),
                        QStringLiteral("I dati verranno mostrati sullo schermo così come appariranno in "
                                       "stampa.\n\nPremere Mostra anteprima per vedere il documento prima "
                                       "di stamparlo su carta."),
                        QStringLiteral("Attenzione: la visualizzazione dell'anteprima di stampa non è "
                                       "andata a buon fine."),
                        QRect(22, 28, 319, 191)}) {
    setObjectName(QStringLiteral("frmAnteprimaScheda"));
}

void TfrmAnteprimaScheda::output(const std::vector<report::PreparedPage>& pages) {
    report::preview(this, WorkOrderSheet::reportName, pages);
}
