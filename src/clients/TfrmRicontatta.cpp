/*
 * Sets up the window that lists clients marked for a call back, passing the summary-list settings
 * and the call-back line builder to SummaryListWindow. Its list is refilled each time the window
 * is shown.
 */
#include "clients/TfrmRicontatta.h"

#include "archive/ClientLists.h"
#include "print/SummaryListSheet.h"

#include <QLineEdit>

TfrmRicontatta::TfrmRicontatta(QWidget* owner)
    : SummaryListWindow(owner, {.objectName = QStringLiteral("frmRicontatta"),
                                .title = QStringLiteral(" Riepilogo clienti da ricontattare"),
                                .size = QSize(1040, 620),
                                .reportName = SummaryListSheet::defaultReportName,
                                .printedTitle = printedTitle,
                                .line = &ClientLists::callBackLine()}) {
    buildListPart(this, QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda"));
}

// The base FormShow runs first, then the list is refilled from ClientLists::callBack. The focus
// ends in the search box, ready for typing.
void TfrmRicontatta::FormShow() {
    SummaryListWindow::FormShow();
    fillSilently(&ClientLists::callBack);
    txtTrova->setFocus();
}
