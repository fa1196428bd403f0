#pragma once

#include "archive/ArchiveFile.h"
#include "archive/Layouts.h"
#include "archive/Record.h"
#include "clients/TfrmClienti.h"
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

// One client as a test writes it: the fields the lists show and search; the rest stay empty.
struct Client {
    QString cognome{};
    QString nome{};
    QString recapito{};
    QString marca{};
    QString targa{};
    QString note{};
    QString questioni{};
    std::optional<bool> ricontatta = false; // nothing: the flag field left empty
    QString ditta{};
    QString veicolo{};
};

inline Record recordOf(const Client& c) {
    Record r(Layouts::clienti());
    using F = std::pair<int, const QString*>;
    for (const auto& [field, text] : {F{ClientField::Cognome, &c.cognome}, F{ClientField::Nome, &c.nome},
                                      F{ClientField::Recapito, &c.recapito}, F{ClientField::Marca, &c.marca},
                                      F{ClientField::Targa, &c.targa}, F{ClientField::Note, &c.note},
                                      F{ClientField::Questioni, &c.questioni},
                                      F{ClientField::Ditta, &c.ditta}, F{ClientField::Veicolo, &c.veicolo}})
        r.setText(field, *text);
    if (c.ricontatta)
        r.setFlag(ClientField::Ricontatta, *c.ricontatta);
    return r;
}

inline void writeClients(std::initializer_list<Client> clients) {
    ArchiveFile archive(Layouts::clienti());
    for (const Client& c : clients)
        archive.append(recordOf(c));
}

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
