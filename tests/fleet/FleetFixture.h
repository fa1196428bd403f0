#pragma once

#include "archive/ArchiveFile.h"
#include "archive/Layouts.h"
#include "archive/Record.h"
#include "fleet/TfrmAutoparco.h"
#include "platform/Clock.h"
#include "support/ListArchives.h"
#include "support/TempProgramFolder.h"
#include "support/TestPictures.h"
#include "support/UiFakes.h"
#include "ui/PictureFrame.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

inline const QString archiveName = QStringLiteral("Parco_Automezzi.pro");
inline constexpr int recordSize = 3370;
inline const QDate today(2024, 3, 12);

// The real fleet window on a fresh program folder, with the desktop seams answered by UiFakes and
// today fixed at 12/03/2024.
class FleetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::setSource([] { return QDateTime(today, QTime(9, 30)); });
        window = std::make_unique<TfrmAutoparco>();
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override {
        window.reset();
        Clock::setSource({});
    }

    Record recordAt(qint64 position) const {
        ArchiveFile archive(Layouts::autoparco());
        Record record(Layouts::autoparco());
        archive.readAt(position, record);
        return record;
    }

    qint64 archiveSize() const { return QFileInfo(folder.file(archiveName)).size(); }

    QString photoFile(int position) const {
        return folder.file(QStringLiteral("Autoparco/Scheda_Veicolo_%1.jpg").arg(position));
    }

    void fillRequired() const {
        window->txtTipo->setText(QStringLiteral("Autovettura"));
        window->txtMarca->setText(QStringLiteral("Fiat"));
        window->txtModello->setText(QStringLiteral("Panda"));
        window->txtTarga->setText(QStringLiteral("AB123CD"));
    }

    static void click(QToolButton* command) { QTest::mouseClick(command, Qt::LeftButton); }

    TempProgramFolder folder;
    UiFakes ui;
    std::unique_ptr<TfrmAutoparco> window;
};
