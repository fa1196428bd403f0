/*
 * Checks that the Stampa buttons of the work-order search window and of the unpaid window print
 * through the print seam, with the window's title as the job name, and that a failed print gives a
 * single warning. PrintHook replaces the print dialog and the printer for as long as it lives. It
 * records each job name, and it either throws to act as a missing printer or paints the job into a
 * PDF whose text the tests read back.
 */
#include "SearchFixture.h"

#include "platform/PrintSeam.h"
#include "support/PdfOutput.h"
#include "workorders/TfrmDaSaldare.h"
#include "workorders/TfrmTrovaInterventi.h"

#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Stands for the print dialog and the printer; paints the job into a PDF when asked.
struct PrintHook {
    // Job names in the order the jobs arrived.
    std::vector<QString> names;
    // When set, each job is painted to this path, overwriting the previous job.
    QString pdf;
    bool noPrinter = false;

    PrintHook() {
        // The hook captures this, so the PrintHook must outlive every print made while the hook is
        // set.
        PrintSeam::setPrintHook([this](const PrintSeam::Job& job) {
            names.push_back(job.name);
            if (noPrinter)
                throw PrintSeam::PrintError("no printer installed");
            if (!pdf.isEmpty())
                paintToPdf(job, pdf);
            return PrintSeam::Result::Printed;
        });
    }
    // Clears the hook so that no later test prints through a dead object.
    ~PrintHook() { PrintSeam::setPrintHook({}); }
};

} // namespace

TEST_F(SearchTest, StampaPrintsTheListAsShownUnderTheWindowsTitle) {
    writeSheets({{.num = QStringLiteral("101"), .cliente = QStringLiteral("ROSSI MARIO"), .pagato = false},
                 {.num = QStringLiteral("102"), .cliente = QStringLiteral("BIANCHI"), .pagato = true}});
    QTemporaryDir out;
    PrintHook printer;
    printer.pdf = out.filePath(QStringLiteral("lista.pdf"));

    TfrmTrovaInterventi search(owner.get());
    search.show();
    // Cerca fills the list first, so Stampa prints the lines found.
    QTest::mouseClick(search.btnCerca, Qt::LeftButton);
    QTest::mouseClick(search.btnStampa, Qt::LeftButton);
    ASSERT_EQ(printer.names, std::vector<QString>{QStringLiteral("Riepilogo dati")});
    const QString text = pdfText(printer.pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Riepilogo schede interventi in archivio")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Scheda n. 101"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Cliente: ROSSI MARIO"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Scheda n. 102"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Stampa eseguita in data 12/03/2024 alle ore 09:30:05")));

    TfrmDaSaldare unpaid(owner.get());
    unpaid.show();
    QTest::mouseClick(unpaid.btnStampa, Qt::LeftButton);
    ASSERT_EQ(printer.names.size(), 2u);
    EXPECT_EQ(printer.names[1], QStringLiteral("Riepilogo conti non saldati"));
    // The second job was painted over the same file, so this text holds the unpaid list only.
    const QString owed = pdfText(printer.pdf);
    EXPECT_TRUE(owed.contains(QStringLiteral("Riepilogo conti non saldati")));
    EXPECT_TRUE(owed.contains(QStringLiteral("Scheda n. 101")));
    EXPECT_FALSE(owed.contains(QStringLiteral("Scheda n. 102")));
    // A print that works shows no message at all.
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SearchTest, APrintThatFailsIsToldOnce) {
    PrintHook printer;
    printer.noPrinter = true;
    TfrmDaSaldare unpaid(owner.get());
    unpaid.show();
    QTest::mouseClick(unpaid.btnStampa, Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Warning);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Attenzione: la stampa non è andata a buon fine."));
    // The failure leaves the window open.
    EXPECT_TRUE(unpaid.isVisible());
}
