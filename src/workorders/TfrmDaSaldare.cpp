#include "workorders/TfrmDaSaldare.h"

#include "archive/ArchiveFile.h"
#include "archive/Layouts.h"
#include "archive/WorkOrderLists.h"
#include "lists/SummaryList.h"
#include "ui/ArchiveGuard.h"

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
    SummaryListWindow::FormShow();
    SummaryLines lines;
    bool opened = false;
    // A list that cannot be read to its end shows what was read, without a word.
    ArchiveGuard::runSilently([&] {
        ArchiveFile archive(Layouts::interventi());
        opened = true;
        WorkOrderLists::unpaid(archive, lines);
    });
    if (opened)
        lstRecords->setLines(std::move(lines));
    txtTrova->setFocus();
}
