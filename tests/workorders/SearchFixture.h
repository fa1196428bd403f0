#pragma once

#include "archive/ArchiveFile.h"
#include "archive/Layouts.h"
#include "archive/Record.h"
#include "platform/Clock.h"
#include "support/OwnerWindow.h"
#include "support/RecordWindowFixture.h"
#include "support/TempProgramFolder.h"
#include "support/UiFakes.h"
#include "workorders/TfrmInterventi.h"

#include <QDir>
#include <QListView>
#include <QTest>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>

// One sheet as a test writes it: the fields the lists show and filter on; the rest stay empty.
struct Sheet {
    QString num{};
    QString data{};
    QString cliente{};
    QString recapito = QStringLiteral("0521 000000");
    QString marca = QStringLiteral("Fiat Panda");
    QString targa = QStringLiteral("AA000AA");
    QString totale = QStringLiteral("0,00");
    std::optional<bool> pagato = true; // nothing: the flag field left empty
    QString tecnico{};
    QString pratica{};
    QString stato{};
    QString note{};
};

inline Record recordOf(const Sheet& s) {
    Record r(Layouts::interventi());
    using F = std::pair<int, const QString*>;
    for (const auto& [field, text] :
         {F{WorkOrderField::NumScheda, &s.num}, F{WorkOrderField::Data, &s.data},
          F{WorkOrderField::Cliente, &s.cliente}, F{WorkOrderField::Recapito, &s.recapito},
          F{WorkOrderField::Marca, &s.marca}, F{WorkOrderField::Targa, &s.targa},
          F{WorkOrderField::Totale, &s.totale}, F{WorkOrderField::Tecnico, &s.tecnico},
          F{WorkOrderField::Pratica, &s.pratica}, F{WorkOrderField::Stato, &s.stato},
          F{WorkOrderField::Note, &s.note}})
        r.setText(field, *text);
    r.setText(WorkOrderField::Azienda, QStringLiteral("Carrozzeria Bianchi"));
    if (s.pagato)
        r.setFlag(WorkOrderField::Pagato, *s.pagato);
    return r;
}

inline void writeSheets(std::initializer_list<Sheet> sheets) {
    ArchiveFile archive(Layouts::interventi());
    for (const Sheet& s : sheets)
        archive.append(recordOf(s));
}

inline const QString archiveName = QStringLiteral("Schede_Interventi_Carrozzeria.pro");

inline void breakArchive(const TempProgramFolder& folder) {
    breakArchive(folder, Layouts::interventi());
}

// A fresh program folder with the real work-order window as the owner of the list windows, the
// desktop answered by UiFakes and the clock fixed at 12/03/2024 09:30:05.
class SearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::setSource([] { return QDateTime(QDate(2024, 3, 12), QTime(9, 30, 5)); });
        owner = std::make_unique<TfrmInterventi>();
    }
    void TearDown() override {
        owner.reset();
        Clock::setSource({});
    }

    TempProgramFolder folder;
    UiFakes ui;
    std::unique_ptr<TfrmInterventi> owner;
};
