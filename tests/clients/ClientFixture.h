/*
 * Shared setup for the client-window tests: the client archive's file name and record size, and
 * clientAt, which reads a stored record by its 1-based position. It also holds a helper that makes
 * the client archive unreadable, and ClientTest, which opens the real client window through
 * RecordWindowTest with the clienti layout.
 */
#pragma once

#include "archive/ArchiveFile.h"
#include "archive/Layouts.h"
#include "archive/Record.h"
#include "clients/TfrmClienti.h"
#include "support/ListArchives.h"
#include "support/RecordWindowFixture.h"
#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>

inline const QString clientArchive = QStringLiteral("Clienti.pro");
inline constexpr int clientRecordSize = 3011;

inline Record clientAt(qint64 position) {
    return storedRecord(Layouts::clienti(), position);
}

inline void breakClientArchive(const TempProgramFolder& folder) {
    breakArchive(folder, Layouts::clienti());
}

// The real client window, shown and active, on a fresh program folder with the desktop seams answered
// by UiFakes.
class ClientTest : public RecordWindowTest<TfrmClienti> {
protected:
    ClientTest()
        : RecordWindowTest(Layouts::clienti(), std::nullopt) {}
};
