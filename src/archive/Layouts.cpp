/*
 * Defines the three archives as compile-time constant tables of fields plus a layout for each, and
 * hands them out by accessor, as a list, or by key. Each table gives every field's name, offset
 * and width in file order. The static_asserts stop the build when a table leaves a gap, overlaps,
 * has a field narrower than 2 bytes, or disagrees in length with its index enum in Layouts.h.
 * Every layout has static storage, so the returned references and pointers stay valid for the
 * whole program.
 */
#include "archive/Layouts.h"

#include <QLatin1StringView>

namespace {

// clang-format off
constexpr FieldDef interventiFields[] = {
    {"NumScheda", 0, 51},        {"Data", 51, 11},           {"Tecnico", 62, 121},
    {"Azienda", 183, 501},       {"Pratica", 684, 251},      {"Cliente", 935, 501},
    {"Recapito", 1436, 51},      {"Veicolo", 1487, 51},      {"Targa", 1538, 31},
    {"Marca", 1569, 51},         {"Chilometraggio", 1620, 51}, {"Danni", 1671, 1001},
    {"DataInizio", 2672, 11},    {"Stato", 2683, 51},        {"DataFine", 2734, 11},
    {"Vernice", 2745, 501},      {"Ricambi", 3246, 1001},    {"Interventi", 4247, 5001},
    {"Manodopera", 9248, 121},   {"Note", 9369, 1001},       {"Totale", 10370, 16},
    {"Pagato", 10386, 3, true},  {"File01", 10389, 251},     {"File02", 10640, 251},
    {"File03", 10891, 251},      {"Desc01", 11142, 251},     {"Desc02", 11393, 251},
    {"Desc03", 11644, 251},
};

// Client records use length-prefixed fields. A width-2 field such as Sesso holds one character,
// and the width-3 flag Ricontatta holds two, exactly enough for "Sì" or "No".
constexpr FieldDef clientiFields[] = {
    {"Cognome", 0, 51},          {"Nome", 51, 51},           {"Ditta", 102, 51},
    {"Sesso", 153, 2},           {"Recapito", 155, 51},      {"IndirizzoRes", 206, 51},
    {"ProvRes", 257, 3},         {"ComuneRes", 260, 51},     {"CapRes", 311, 6},
    {"DataNasc", 317, 31},       {"ComuneNasc", 348, 51},    {"ProvNasc", 399, 3},
    {"TelCasa", 402, 31},        {"TelUff", 433, 31},        {"TelCel", 464, 31},
    {"Pec", 495, 61},            {"Email", 556, 51},         {"CodFisc", 607, 17},
    {"Carta", 624, 31},          {"ScadeCarta", 655, 31},    {"PartitaIva", 686, 12},
    {"Iban", 698, 28},           {"Veicolo", 726, 51},       {"Marca", 777, 51},
    {"Colore", 828, 51},         {"Immatricolazione", 879, 31}, {"Alimentazione", 910, 51},
    {"Targa", 961, 31},          {"Questioni", 992, 251},    {"Note", 1243, 251},
    {"CodiceDest", 1494, 8},     {"Ricontatta", 1502, 3, true}, {"File01", 1505, 251},
    {"File02", 1756, 251},       {"File03", 2007, 251},      {"Desc01", 2258, 251},
    {"Desc02", 2509, 251},       {"Desc03", 2760, 251},
};

// Fleet records; the last field, Desc03 at 3119 with width 251, ends at 3370, the layout's record
// size.
constexpr FieldDef autoparcoFields[] = {
    {"Tipo", 0, 51},             {"Destinazione", 51, 51},   {"Marca", 102, 51},
    {"Modello", 153, 51},        {"Targa", 204, 13},         {"Anno", 217, 21},
    {"Colore", 238, 51},         {"Telaio", 289, 11},        {"Pneumatici", 300, 121},
    {"Stato", 421, 51},          {"Chilometri", 472, 51},    {"Lettura", 523, 11},
    {"Alimentazione", 534, 51},  {"Cilindrata", 585, 51},    {"KW", 636, 51},
    {"Ambiente", 687, 51},       {"Posti", 738, 51},         {"Portata", 789, 51},
    {"Compagnia", 840, 121},     {"TelAssicuratore", 961, 51}, {"Polizza", 1012, 51},
    {"Incidenti", 1063, 251},    {"Proprietario", 1314, 51}, {"Autista", 1365, 51},
    {"TelAutista", 1416, 51},    {"Meccanico", 1467, 51},    {"TelMeccanico", 1518, 51},
    {"ScadRevisione", 1569, 11}, {"ScadTagliando", 1580, 11}, {"ScadAssicurazione", 1591, 11},
    {"ScadBollo", 1602, 11},     {"Note", 1613, 251},        {"File01", 1864, 251},
    {"File02", 2115, 251},       {"File03", 2366, 251},      {"Desc01", 2617, 251},
    {"Desc02", 2868, 251},       {"Desc03", 3119, 251},
};
// clang-format on

constexpr Layout interventiLayout{"interventi", "Schede_Interventi_Carrozzeria.pro", 11895,
                                  FieldEncoding::NulTerminated, interventiFields};
// 3011 is Desc03's offset 2760 plus its width 251, so the client fields fill the record exactly.
constexpr Layout clientiLayout{"clienti", "Clienti.pro", 3011, FieldEncoding::LengthPrefixed, clientiFields};
// 3370 follows from the autoparco table in the same way, and isContiguous checks it at compile
// time.
constexpr Layout autoparcoLayout{"autoparco", "Parco_Automezzi.pro", 3370, FieldEncoding::LengthPrefixed,
                                 autoparcoFields};

// These three checks fail the build if any offset is not the previous field's end, a width is
// below 2, or the fields' total differs from recordSize.
static_assert(interventiLayout.isContiguous());
static_assert(clientiLayout.isContiguous());
static_assert(autoparcoLayout.isContiguous());
// Only the counts are compared, so the enum names must be kept in the same order as the tables by
// hand.
static_assert(std::size(interventiFields) == WorkOrderField::Count);
static_assert(std::size(clientiFields) == ClientField::Count);
static_assert(std::size(autoparcoFields) == VehicleField::Count);

} // namespace

namespace Layouts {

// Returns a reference to a namespace-scope constant; no copy is made and nothing is built at call
// time.
const Layout& interventi() {
    return interventiLayout;
}
const Layout& clienti() {
    return clientiLayout;
}
const Layout& autoparco() {
    return autoparcoLayout;
}

// Built once, on the first call. The order is interventi, clienti, autoparco, which byKey and the
// program-file name checks iterate.
const std::array<const Layout*, 3>& all() {
    static const std::array<const Layout*, 3> layouts = {&interventiLayout, &clientiLayout, &autoparcoLayout};
    return layouts;
}

// Compares exactly and with case: "clienti" gives the client layout, while "Clienti" or a file
// name gives nullptr.
const Layout* byKey(QStringView key) {
    for (const Layout* layout : all())
        if (key == QLatin1StringView(layout->key))
            return layout;
    return nullptr;
}

} // namespace Layouts
