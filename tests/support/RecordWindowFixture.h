#pragma once

#include "archive/ArchiveFile.h"
#include "archive/Layout.h"
#include "archive/Record.h"
#include "platform/Clock.h"
#include "support/QtPrinting.h"
#include "support/TempProgramFolder.h"
#include "support/UiFakes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

// What every window says when an archive cannot be opened, read or written.
inline QString archiveAccessMessage() {
    return QStringLiteral(
        "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
        "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
        "programma.");
}

inline QString archivePath(const TempProgramFolder& folder, const Layout& layout) {
    return folder.file(QString::fromLatin1(layout.fileName));
}

// The record stored at `position` (1-based) of the layout's archive in the current program folder.
inline Record storedRecord(const Layout& layout, qint64 position) {
    ArchiveFile archive(layout);
    Record record(layout);
    archive.readAt(position, record);
    return record;
}

// Replaces the archive by a folder of the same name: every open fails.
inline void breakArchive(const TempProgramFolder& folder, const Layout& layout) {
    QFile::remove(archivePath(folder, layout));
    ASSERT_TRUE(QDir().mkdir(archivePath(folder, layout)));
}

// The real record window `Window`, shown and active, on a fresh program folder with the desktop seams
// answered by UiFakes and, where a test needs it, today fixed.
template <class Window> class RecordWindowTest : public ::testing::Test {
protected:
    RecordWindowTest(const Layout& layout, std::optional<QDate> fixedToday)
        : m_layout(layout)
        , m_today(fixedToday) {}

    void SetUp() override {
        if (m_today)
            Clock::setSource([day = *m_today] { return QDateTime(day, QTime(9, 30)); });
        window = std::make_unique<Window>();
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override {
        window.reset();
        if (m_today)
            Clock::setSource({});
    }

    Record recordAt(qint64 position) const { return storedRecord(m_layout, position); }
    qint64 archiveSize() const { return QFileInfo(archivePath(folder, m_layout)).size(); }

    static void click(QToolButton* command) { QTest::mouseClick(command, Qt::LeftButton); }

    TempProgramFolder folder;
    UiFakes ui;
    std::unique_ptr<Window> window;

private:
    const Layout& m_layout;
    std::optional<QDate> m_today;
};
