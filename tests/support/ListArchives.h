#pragma once

#include "archive/ArchiveFile.h"
#include "archive/Layouts.h"
#include "archive/Record.h"

#include <QString>
#include <initializer_list>
#include <optional>
#include <utility>

// Client and vehicle sheets as tests write them: the fields the lists show and filter on, the rest
// empty, written through the program's own Record.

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
    QString comuneRes{};
    QString telCel{};
    QString partitaIva{};
    QString codFisc{};
};

struct Vehicle {
    QString tipo{};
    QString marca{};
    QString modello{};
    QString targa{};
    QString autista{}; // the owner
    QString anno{};
    QString chilometri{};
    QString proprietario{}; // the dealer
    QString destinazione{};
    QString stato{};
    QString meccanico{};
    QString note{};
};

inline Record recordOf(const Client& c) {
    Record r(Layouts::clienti());
    using F = std::pair<int, const QString*>;
    for (const auto& [field, text] :
         {F{ClientField::Cognome, &c.cognome}, F{ClientField::Nome, &c.nome},
          F{ClientField::Recapito, &c.recapito}, F{ClientField::Marca, &c.marca},
          F{ClientField::Targa, &c.targa}, F{ClientField::Note, &c.note},
          F{ClientField::Questioni, &c.questioni}, F{ClientField::Ditta, &c.ditta},
          F{ClientField::ComuneRes, &c.comuneRes}, F{ClientField::TelCel, &c.telCel},
          F{ClientField::PartitaIva, &c.partitaIva}, F{ClientField::CodFisc, &c.codFisc}})
        r.setText(field, *text);
    if (c.ricontatta)
        r.setFlag(ClientField::Ricontatta, *c.ricontatta);
    return r;
}

inline Record recordOf(const Vehicle& v) {
    Record r(Layouts::autoparco());
    using F = std::pair<int, const QString*>;
    for (const auto& [field, text] :
         {F{VehicleField::Tipo, &v.tipo}, F{VehicleField::Marca, &v.marca},
          F{VehicleField::Modello, &v.modello}, F{VehicleField::Targa, &v.targa},
          F{VehicleField::Autista, &v.autista}, F{VehicleField::Anno, &v.anno},
          F{VehicleField::Chilometri, &v.chilometri}, F{VehicleField::Proprietario, &v.proprietario},
          F{VehicleField::Destinazione, &v.destinazione}, F{VehicleField::Stato, &v.stato},
          F{VehicleField::Meccanico, &v.meccanico}, F{VehicleField::Note, &v.note}})
        r.setText(field, *text);
    return r;
}

// Appends the sheets to their archive in the current program folder.
inline void writeClients(std::initializer_list<Client> clients) {
    ArchiveFile archive(Layouts::clienti());
    for (const Client& c : clients)
        archive.append(recordOf(c));
}

inline void writeVehicles(std::initializer_list<Vehicle> vehicles) {
    ArchiveFile archive(Layouts::autoparco());
    for (const Vehicle& v : vehicles)
        archive.append(recordOf(v));
}
