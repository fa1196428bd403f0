#pragma once

#include "archive/ArchiveFile.h"
#include "archive/Layouts.h"
#include "archive/Record.h"
#include "platform/Clock.h"
#include "support/TempProgramFolder.h"
#include "support/UiFakes.h"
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
inline constexpr int recordSize = 11895;
inline const QDate today(2024, 3, 12);

// The real window on a fresh program folder, with the desktop seams answered by UiFakes and today
// fixed at 12/03/2024.
class WorkOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::setSource([] { return QDateTime(today, QTime(9, 30)); });
        window = std::make_unique<TfrmInterventi>();
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override {
        window.reset();
        Clock::setSource({});
    }

    // Sheets numbered "1".."n" with client "CLIENTE i", appended to the archive.
    void writeSheets(int n) const {
        ArchiveFile archive(Layouts::interventi());
        for (int i = 1; i <= n; ++i) {
            Record record(Layouts::interventi());
            record.setText(WorkOrderField::NumScheda, QString::number(i));
            record.setText(WorkOrderField::Data, QStringLiteral("01/02/2015"));
            record.setText(WorkOrderField::Azienda, QStringLiteral("Carrozzeria %1").arg(i));
            record.setText(WorkOrderField::Cliente, QStringLiteral("CLIENTE %1").arg(i));
            record.setText(WorkOrderField::Totale, QStringLiteral("%1,00").arg(i * 10));
            if (i % 2 == 1)
                record.setFlag(WorkOrderField::Pagato, true);
            archive.append(record);
        }
    }

    Record recordAt(qint64 position) const {
        ArchiveFile archive(Layouts::interventi());
        Record record(Layouts::interventi());
        archive.readAt(position, record);
        return record;
    }

    qint64 archiveSize() const { return QFileInfo(folder.file(archiveName)).size(); }

    void fillRequired() const {
        window->txtNumScheda->setText(QStringLiteral("42"));
        window->txtData->setText(QStringLiteral("12/03/2024"));
        window->txtAzienda->setText(QStringLiteral("Carrozzeria Bianchi"));
        window->txtCliente->setText(QStringLiteral("ROSSI MARIO"));
        window->txtRecapito->setText(QStringLiteral("0521 123456"));
        window->txtTarga->setText(QStringLiteral("AB123CD"));
        window->txtMarca->setText(QStringLiteral("Fiat Panda"));
    }

    static void click(QToolButton* command) { QTest::mouseClick(command, Qt::LeftButton); }

    TempProgramFolder folder;
    UiFakes ui;
    std::unique_ptr<TfrmInterventi> window;
};

inline QString accessMessage() {
    return QStringLiteral(
        "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
        "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
        "programma.");
}
