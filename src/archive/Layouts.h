#pragma once

#include "archive/Layout.h"

#include <array>

// The three archives of the program. Field order and offsets are the files' own and must never
// change: shops' archives written by every copy of the program depend on them.
namespace Layouts {

const Layout& interventi(); // Schede_Interventi_Carrozzeria.pro, work-order sheets
const Layout& clienti();    // Clienti.pro, client registry
const Layout& autoparco();  // Parco_Automezzi.pro, vehicle fleet

const std::array<const Layout*, 3>& all();

// The layout whose key is `key`, or nullptr.
const Layout* byKey(QStringView key);

} // namespace Layouts

// Field indices, in file order, for code that reads fields by position (scans, lists).
// clang-format off
namespace WorkOrderField {
enum : int {
    NumScheda, Data, Tecnico, Azienda, Pratica, Cliente, Recapito, Veicolo, Targa, Marca,
    Chilometraggio, Danni, DataInizio, Stato, DataFine, Vernice, Ricambi, Interventi, Manodopera, Note,
    Totale, Pagato, File01, File02, File03, Desc01, Desc02, Desc03, Count
};
} // namespace WorkOrderField

namespace ClientField {
enum : int {
    Cognome, Nome, Ditta, Sesso, Recapito, IndirizzoRes, ProvRes, ComuneRes, CapRes, DataNasc,
    ComuneNasc, ProvNasc, TelCasa, TelUff, TelCel, Pec, Email, CodFisc, Carta, ScadeCarta,
    PartitaIva, Iban, Veicolo, Marca, Colore, Immatricolazione, Alimentazione, Targa, Questioni, Note,
    CodiceDest, Ricontatta, File01, File02, File03, Desc01, Desc02, Desc03, Count
};
} // namespace ClientField

namespace VehicleField {
enum : int {
    Tipo, Destinazione, Marca, Modello, Targa, Anno, Colore, Telaio, Pneumatici, Stato,
    Chilometri, Lettura, Alimentazione, Cilindrata, KW, Ambiente, Posti, Portata, Compagnia,
    TelAssicuratore, Polizza, Incidenti, Proprietario, Autista, TelAutista, Meccanico, TelMeccanico,
    ScadRevisione, ScadTagliando, ScadAssicurazione, ScadBollo, Note, File01, File02, File03,
    Desc01, Desc02, Desc03, Count
};
} // namespace VehicleField
// clang-format on
