#pragma once

#include "archive/ArchiveFile.h"
#include "archive/Layouts.h"
#include "archive/Record.h"
#include "archive/SearchList.h"
#include "archive/SummaryLine.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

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
    QString veicolo{};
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
    QString telAutista{};
    QString scadRevisione{};
    QString scadTagliando{};
    QString scadAssicurazione{};
    QString scadBollo{};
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
          F{ClientField::PartitaIva, &c.partitaIva}, F{ClientField::CodFisc, &c.codFisc},
          F{ClientField::Veicolo, &c.veicolo}})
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
          F{VehicleField::Meccanico, &v.meccanico}, F{VehicleField::Note, &v.note},
          F{VehicleField::TelAutista, &v.telAutista}, F{VehicleField::ScadRevisione, &v.scadRevisione},
          F{VehicleField::ScadTagliando, &v.scadTagliando},
          F{VehicleField::ScadAssicurazione, &v.scadAssicurazione}, F{VehicleField::ScadBollo, &v.scadBollo}})
        r.setText(field, *text);
    return r;
}

// Appends the sheets to their archive in the current program folder.
template <class Sheet> void writeAll(const Layout& layout, const std::vector<Sheet>& sheets) {
    ArchiveFile archive(layout);
    for (const Sheet& s : sheets)
        archive.append(recordOf(s));
}
inline void writeClients(const std::vector<Client>& clients) {
    writeAll(Layouts::clienti(), clients);
}
inline void writeVehicles(const std::vector<Vehicle>& vehicles) {
    writeAll(Layouts::autoparco(), vehicles);
}

// The lines `line` builds for the sheets at the 1-based `positions` of `sheets`, in that order.
template <class Sheet>
QStringList linesOf(const SummaryLine& line, const std::vector<Sheet>& sheets,
                    std::initializer_list<int> positions) {
    QStringList lines;
    for (int p : positions)
        lines.append(line.build(recordOf(sheets[static_cast<std::size_t>(p - 1)]).data()));
    return lines;
}

// The texts of a search window's ten boxes: the {index, text} pairs given, the other boxes empty.
inline SearchList::Texts searchTexts(std::initializer_list<std::pair<int, QString>> keys) {
    SearchList::Texts texts;
    for (const auto& [index, text] : keys)
        texts[static_cast<std::size_t>(index)] = text;
    return texts;
}
