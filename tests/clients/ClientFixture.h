#pragma once

#include "archive/ArchiveFile.h"
#include "archive/Layouts.h"
#include "archive/Record.h"
#include "clients/TfrmClienti.h"
#include "support/ListArchives.h"
#include "support/TempProgramFolder.h"
#include "support/UiFakes.h"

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

// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '[' << list.join(QStringLiteral("|")).toStdString() << ']';
}

inline const QString clientArchive = QStringLiteral("Clienti.pro");
inline constexpr int clientRecordSize = 3011;

inline Record clientAt(qint64 position) {
    ArchiveFile archive(Layouts::clienti());
    Record record(Layouts::clienti());
    archive.readAt(position, record);
    return record;
}

// Replaces the archive by a folder of the same name: every open fails.
inline void breakClientArchive(const TempProgramFolder& folder) {
    QFile::remove(folder.file(clientArchive));
    ASSERT_TRUE(QDir().mkdir(folder.file(clientArchive)));
}

inline QString clientAccessMessage() {
    return QStringLiteral(
        "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
        "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
        "programma.");
}

// The real client window, shown and active, on a fresh program folder with the desktop seams answered
// by UiFakes.
class ClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<TfrmClienti>();
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override { window.reset(); }

    qint64 archiveSize() const { return QFileInfo(folder.file(clientArchive)).size(); }

    static void click(QToolButton* command) { QTest::mouseClick(command, Qt::LeftButton); }

    TempProgramFolder folder;
    UiFakes ui;
    std::unique_ptr<TfrmClienti> window;
};
