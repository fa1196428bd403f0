/*
 * Shared fixture for the work-order window tests: a RecordWindowTest around TfrmInterventi on the
 * work-order layout with today fixed. Its helpers append numbered sheets and fill the fields Salva
 * requires. It also fixes the archive file name and the record size that the tests use to check
 * the archive's length and byte offsets.
 */
#pragma once

#include "archive/ArchiveFile.h"
#include "archive/Layouts.h"
#include "archive/Record.h"
#include "platform/Clock.h"
#include "support/RecordWindowFixture.h"
#include "support/TempProgramFolder.h"
#include "ui/PictureFrame.h"
#include "workorders/TfrmInterventi.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

inline const QString archiveName = QStringLiteral("Schede_Interventi_Carrozzeria.pro");
// Bytes per work-order record; archive sizes and record offsets are checked as multiples of it.
inline constexpr int recordSize = 11895;
inline const QDate today(2024, 3, 12);

// The real window on a fresh program folder, with the desktop seams answered by UiFakes and today
// fixed at 12/03/2024.
class WorkOrderTest : public RecordWindowTest<TfrmInterventi> {
protected:
    WorkOrderTest()
        : RecordWindowTest(Layouts::interventi(), today) {}

    // Sheets numbered "1".."n" with client "CLIENTE i", appended to the archive.
    void writeSheets(int n) const {
        ArchiveFile archive(Layouts::interventi());
        // Sheet i gets a total of ten times i, so sheet 2 gets 20,00.
        for (int i = 1; i <= n; ++i) {
            Record record(Layouts::interventi());
            record.setText(WorkOrderField::NumScheda, QString::number(i));
            record.setText(WorkOrderField::Data, QStringLiteral("01/02/2015"));
            record.setText(WorkOrderField::Azienda, QStringLiteral("Carrozzeria %1").arg(i));
            record.setText(WorkOrderField::Cliente, QStringLiteral("CLIENTE %1").arg(i));
            record.setText(WorkOrderField::Totale, QStringLiteral("%1,00").arg(i * 10));
            // Even sheets are left with an empty flag, which is neither a No nor the paid value.
            if (i % 2 == 1)
                record.setFlag(WorkOrderField::Pagato, true);
            archive.append(record);
        }
    }

    // Fills the seven fields Salva checks, so that a test can blank one and see Salva stop there.
    void fillRequired() const {
        window->txtNumScheda->setText(QStringLiteral("42"));
        window->txtData->setText(QStringLiteral("12/03/2024"));
        window->txtAzienda->setText(QStringLiteral("Carrozzeria Bianchi"));
        window->txtCliente->setText(QStringLiteral("ROSSI MARIO"));
        window->txtRecapito->setText(QStringLiteral("0521 123456"));
        window->txtTarga->setText(QStringLiteral("AB123CD"));
        window->txtMarca->setText(QStringLiteral("Fiat Panda"));
    }
};
