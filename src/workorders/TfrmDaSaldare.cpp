/*
 * Shows every unpaid work-order sheet in a SummaryListWindow configured with its object name,
 * title, size, report texts and line format. The list is refilled from WorkOrderLists::unpaid each
 * time the window is shown.
 */
#include "workorders/TfrmDaSaldare.h"

#include "archive/WorkOrderLists.h"

#include <QLineEdit>

TfrmDaSaldare::TfrmDaSaldare(QWidget* owner)
    : SummaryListWindow(owner, {.objectName = QStringLiteral("frmDaSaldare"),
                                .title = QStringLiteral(" Riepilogo conti non saldati"),
                                .size = QSize(1040, 620),
                                .reportName = reportName,
                                .printedTitle = printedTitle,
                                .line = &WorkOrderLists::summaryLine()}) {
    buildListPart(this, QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda"));
}

void TfrmDaSaldare::FormShow() {
    // The base show handling runs first; the list is filled only after it and the search box then
    // takes focus.
    SummaryListWindow::FormShow();
    fillSilently(&WorkOrderLists::unpaid);
    txtTrova->setFocus();
}
