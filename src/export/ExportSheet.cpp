/*
 * Defines the two exports: the client and vehicle column tables, each bound to its archive layout,
 * file name, worksheet name and window caption, plus a lookup by layout key. A column entry gives
 * the grid header and width, the read-only mark, the file header and width, then one field, or two
 * joined into one cell. Both descriptions are namespace-scope constants, so the references and
 * pointers handed out stay valid for the whole run.
 */
#include "export/ExportSheet.h"

#include "archive/Layouts.h"

#include <QLatin1StringView>

namespace {

namespace C = ClientField;
namespace V = VehicleField;

// clang-format off
constexpr ExportColumn clientColumns[] = {
    {"Cognome e nome cliente", 250, true, "Cognome e nome cliente", 250, C::Cognome, C::Nome},
    {"Denominazione Ditta", 250, true, "Denominazione Ditta", 250, C::Ditta},
    {"Sesso", 100, true, "Sesso", 150, C::Sesso},
    {"Telefono preferenziale", 200, true, "Telefono preferenziale", 250, C::Recapito},
    {"Indirizzo di residenza", 250, true, "Indirizzo di residenza", 300, C::IndirizzoRes},
    {"Comune di residenza", 250, false, "Comune di residenza", 250, C::ComuneRes, C::ProvRes},
    {"CAP", 100, true, "CAP", 180, C::CapRes},
    {"Tel. casa", 200, true, "Tel. casa", 250, C::TelCasa},
    {"Tel. ufficio", 200, true, "Tel. ufficio", 250, C::TelUff},
    {"Tel. cellulare", 200, true, "Tel. cellulare", 250, C::TelCel},
    {"Indirizzo PEC", 250, true, "Indirizzo PEC", 250, C::Pec},
    {"E-mail", 250, true, "E-mail", 250, C::Email},
    {"Codice fiscale", 150, true, "Codice fiscale", 250, C::CodFisc},
    {"Partita IVA", 150, false, "Partita IVA", 250, C::PartitaIva},
    {"Carta di credito n.", 250, true, "Carta di credito n.", 300, C::Carta},
    {"IBAN", 250, false, "IBAN", 300, C::Iban},
    {"Tipo veicolo", 250, false, "Tipo veicolo", 250, C::Veicolo},
    {"Marca e modello", 250, false, "Marca e modello", 250, C::Marca},
    {"Telaio", 250, true, "Telaio", 250, C::Colore}, // the client record keeps the chassis in Colore
    {"Data immatricolazione", 200, false, "Anno immatricolazione", 200, C::Immatricolazione},
    {"Alimentazione", 250, true, "Alimentazione", 250, C::Alimentazione},
    {"Targa", 150, true, "Targa", 200, C::Targa},
    {"Questioni in sospeso", 300, false, "Questioni in sospeso", 300, C::Questioni},
    {"Note", 350, false, "Note", 300, C::Note},
    {"Codice Destinatario", 160, false, "Codice Destinatario", 200, C::CodiceDest},
};

// Proprietario holds the dealer and Autista the owner: the headers follow what the window shows.
constexpr ExportColumn vehicleColumns[] = {
    {"Tipo veicolo", 200, true, "Tipo veicolo", 250, V::Tipo},
    {"Destinazione ed uso", 200, true, "Destinazione ed uso", 300, V::Destinazione},
    {"Marca", 200, true, "Marca", 250, V::Marca},
    {"Modello", 200, false, "Modello", 250, V::Modello},
    {"Targa", 160, false, "Targa", 200, V::Targa},
    {"Immatricolazione", 160, false, "Immatricolazione", 200, V::Anno},
    {"Colore", 200, false, "Colore", 250, V::Colore},
    {"Telaio", 200, true, "Telaio", 250, V::Telaio},
    {"Pneumatici", 250, true, "Pneumatici", 300, V::Pneumatici},
    {"Stato veicolo", 200, false, "Stato veicolo", 250, V::Stato},
    {"Km percorsi", 180, true, "Km percorsi", 250, V::Chilometri},
    {"Alimentazione", 180, true, "Alimentazione", 250, V::Alimentazione},
    {"Cilindrata", 180, true, "Cilindrata", 250, V::Cilindrata},
    {"kW", 160, false, "kW", 250, V::KW},
    {"Compatibilit\xC3\xA0 ambientale", 200, true, "Compatibilit\xC3\xA0 ambientale", 250, V::Ambiente},
    {"Concessionario", 250, false, "Concessionario", 300, V::Proprietario},
    {"Proprietario", 200, true, "Proprietario", 280, V::Autista},
    {"Tel. proprietario", 160, false, "Tel. proprietario", 200, V::TelAutista},
    {"Meccanico", 200, false, "Meccanico", 250, V::Meccanico},
    {"Tel. meccanico", 160, false, "Tel. meccanico", 200, V::TelMeccanico},
    {"Scad. revisione", 160, false, "Scad. revisione", 200, V::ScadRevisione},
    {"Scad. tagliando", 160, false, "Scad. tagliando", 200, V::ScadTagliando},
    {"Scad. assicurazione", 160, false, "Scad. assicurazione", 200, V::ScadAssicurazione},
    {"Scad. bollo", 160, false, "Scad. bollo", 200, V::ScadBollo},
    {"Note", 350, false, "Note", 400, V::Note},
};
// clang-format on

static_assert(std::size(clientColumns) == 25 && std::size(vehicleColumns) == 25);

// Two client columns compose fields through `second`: surname with first name, and town of
// residence with province. Grid and file headers match in every column except one: the grid's
// "Data immatricolazione" is "Anno immatricolazione" in the file.
const ExportSheet clientSheet{&Layouts::clienti(), "Clienti.xls", "Riepilogo Clienti",
                              " Esporta archivio clienti in Excel", clientColumns};

// No vehicle column composes two fields. The accented header is spelled as its UTF-8 bytes, since
// ExportColumn texts are UTF-8. ExportDocument encodes it to Windows-1252 when writing the file.
const ExportSheet vehicleSheet{&Layouts::autoparco(), "Parco_Automezzi.xls", "Parco Automezzi",
                               " Esportazione archivio veicoli in Excel", vehicleColumns};

} // namespace

namespace ExportSheets {

// Returns the constant itself, so a caller may keep the reference.
const ExportSheet& clienti() {
    return clientSheet;
}

const ExportSheet& autoparco() {
    return vehicleSheet;
}

// Compares `key` exactly and case-sensitively with each layout's key, clients first. An unknown
// key, or one cased differently, gives nullptr.
const ExportSheet* byKey(QStringView key) {
    for (const ExportSheet* sheet : {&clientSheet, &vehicleSheet})
        if (key == QLatin1StringView(sheet->layout->key))
            return sheet;
    return nullptr;
}

} // namespace ExportSheets
