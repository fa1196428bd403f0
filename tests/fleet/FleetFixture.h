/*
 * Shared fixture for the fleet window tests. RecordWindowTest builds the real TfrmAutoparco over
 * the autoparco layout with today pinned to 12/03/2024, and the helpers name the photo files and
 * fill the fields the tests reuse.
 */
#pragma once

#include "archive/ArchiveFile.h"
#include "archive/Layouts.h"
#include "archive/Record.h"
#include "fleet/TfrmAutoparco.h"
#include "platform/Clock.h"
#include "support/ListArchives.h"
#include "support/RecordWindowFixture.h"
#include "support/TempProgramFolder.h"
#include "support/TestPictures.h"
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
// Each record takes this fixed number of bytes, so an archive of n vehicles is n times this size.
// SaveAppends checks 2 * recordSize after an append.
inline constexpr int recordSize = 3370;
inline const QDate today(2024, 3, 12);

// The real fleet window on a fresh program folder, with the desktop seams answered by UiFakes and
// today fixed at 12/03/2024.
class FleetTest : public RecordWindowTest<TfrmAutoparco> {
protected:
    FleetTest()
        : RecordWindowTest(Layouts::autoparco(), today) {}

    // Photos are kept one per record position under Autoparco, so position 3 is
    // Scheda_Veicolo_3.jpg.
    QString photoFile(int position) const {
        return folder.file(QStringLiteral("Autoparco/Scheda_Veicolo_%1.jpg").arg(position));
    }

    // The four fields Salva requires before it writes anything.
    void fillRequired() const {
        window->txtTipo->setText(QStringLiteral("Autovettura"));
        window->txtMarca->setText(QStringLiteral("Fiat"));
        window->txtModello->setText(QStringLiteral("Panda"));
        window->txtTarga->setText(QStringLiteral("AB123CD"));
    }
};
