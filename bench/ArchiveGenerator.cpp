/*
 * Fills an archive file with made-up records of a given layout, the same bytes for the same seed.
 * Dice turns one 64-bit Mersenne Twister into integer picks, digit strings and capital letters.
 * Generator draws from the constant word tables to fill every field of a work order, client or
 * vehicle record. write() drives Generator record by record into one reused Record buffer and
 * appends each record to a .part file, which replaces the archive at the end. Every value comes
 * from that one engine in a fixed order of calls, so adding, removing or reordering any draw
 * changes every byte that follows for the same seed.
 */
#include "ArchiveGenerator.h"

#include "archive/ArchiveFile.h"
#include "archive/Formats.h"
#include "archive/Layouts.h"
#include "archive/Record.h"
#include "archive/StorageError.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <array>
#include <deque>
#include <random>
#include <span>

namespace {

// std::mt19937_64 is specified to the bit; the distributions of the standard library are not, so
// picks are made here to keep a seed's archive identical on every platform.
class Dice {
public:
    explicit Dice(quint64 seed)
        : m_engine(seed) {}

    // Takes the raw engine output modulo n, so n must be positive; for example, below(10) yields a
    // value from 0 to 9. Each call uses one engine step, whatever n is.
    int below(int n) { return static_cast<int>(m_engine() % static_cast<quint64>(n)); }
    // Exactly `percent` of the 100 possible results fall below it: chance(20) is true for 0 to 19.
    // chance(0) is never true, and chance(100) is always true.
    bool chance(int percent) { return below(100) < percent; }
    // Chooses a uniform index over the whole array, so an entry's place in a table never changes
    // how often it is picked.
    template <class T, std::size_t N> const T& pick(const std::array<T, N>& items) {
        return items[static_cast<std::size_t>(below(static_cast<int>(N)))];
    }
    // Appends n characters from '0' to '9', using one engine step each; the result may begin with
    // zeros.
    QString digits(int n) {
        QString s;
        for (int i = 0; i < n; ++i)
            s.append(QChar(u'0' + below(10)));
        return s;
    }
    // Appends n plain ASCII capitals from 'A' to 'Z'. It never yields accented letters, unlike the
    // word tables.
    QString letters(int n) {
        QString s;
        for (int i = 0; i < n; ++i)
            s.append(QChar(u'A' + below(26)));
        return s;
    }

private:
    std::mt19937_64 m_engine;
};

// Builds a QString from a NUL-terminated UTF-16 literal, so the accented letters in the tables
// reach the records unchanged.
QString t(const char16_t* s) {
    return QString::fromUtf16(s);
}

// clang-format off
const std::array<const char16_t*, 40> surnames = {
    u"Rossi", u"Russo", u"Ferrari", u"Esposito", u"Bianchi", u"Romano", u"Colombo", u"Ricci",
    u"Marino", u"Greco", u"Bruno", u"Gallo", u"Conti", u"De Luca", u"Mancini", u"Costa",
    u"Giordano", u"Rizzo", u"Lombardi", u"Moretti", u"Barbieri", u"Fontana", u"Santoro", u"Mariani",
    u"Rinaldi", u"Caruso", u"Ferrara", u"Galli", u"Martini", u"Leone", u"Longo", u"Gentile",
    u"Martinelli", u"Vitale", u"Lombardo", u"Serra", u"Coppola", u"De Santis", u"D'Angelo", u"Del Rosso",
};
const std::array<const char16_t*, 32> maleNames = {
    u"Mario", u"Luca", u"Giuseppe", u"Marco", u"Andrea", u"Francesco", u"Alessandro", u"Niccolò",
    u"Matteo", u"Lorenzo", u"Davide", u"Stefano", u"Paolo", u"Giovanni", u"Roberto", u"Simone",
    u"Fabrizio", u"Antonio", u"Pietro", u"Riccardo", u"Gabriele", u"Federico", u"Emanuele", u"Tommaso",
    u"Nicolò", u"Michele", u"Daniele", u"Filippo", u"Enrico", u"Salvatore", u"Raffaele", u"Giosuè",
};
const std::array<const char16_t*, 24> femaleNames = {
    u"Giulia", u"Chiara", u"Francesca", u"Sara", u"Martina", u"Valentina", u"Elena", u"Federica",
    u"Alessia", u"Silvia", u"Laura", u"Anna", u"Paola", u"Elisa", u"Roberta", u"Ilaria",
    u"Noemi", u"Beatrice", u"Irene", u"Marta", u"Lucia", u"Greta", u"Aurora", u"Benedetta",
};
// One town's name, province code, postcode and telephone area code, kept together so that a
// record's address, province and landline prefix match.
struct Town {
    const char16_t* name;
    const char16_t* province;
    const char16_t* postcode;
    const char16_t* areaCode;
};
const std::array<Town, 16> towns = {{
    {u"Forlì", u"FC", u"47121", u"0543"},      {u"Cesena", u"FC", u"47521", u"0547"},
    {u"Rimini", u"RN", u"47921", u"0541"},     {u"Ravenna", u"RA", u"48121", u"0544"},
    {u"Bologna", u"BO", u"40121", u"051"},     {u"Faenza", u"RA", u"48018", u"0546"},
    {u"Cantù", u"CO", u"22063", u"031"},       {u"Mondovì", u"CN", u"12084", u"0174"},
    {u"Milano", u"MI", u"20121", u"02"},       {u"Torino", u"TO", u"10121", u"011"},
    {u"Savignano sul Rubicone", u"FC", u"47039", u"0541"}, {u"Sant'Arcangelo", u"RN", u"47822", u"0541"},
    {u"Portico e San Benedetto", u"FC", u"47010", u"0543"}, {u"Riccione", u"RN", u"47838", u"0541"},
    {u"Città di Castello", u"PG", u"06012", u"075"}, {u"Lugo", u"RA", u"48022", u"0545"},
}};
const std::array<const char16_t*, 12> streets = {
    u"Via Garibaldi", u"Via Roma", u"Corso della Repubblica", u"Viale dell'Appennino", u"Via Emilia",
    u"Piazza Saffi", u"Via Mazzini", u"Via Cavour", u"Via dei Mille", u"Viale Italia",
    u"Via Sant'Agostino", u"Via Fratelli Cervi",
};
const std::array<const char16_t*, 12> companyKinds = {
    u"Autotrasporti", u"Edilizia", u"Ferramenta", u"Pasticceria", u"Idraulica", u"Autonoleggio",
    u"Ortofrutta", u"Impianti Elettrici", u"Trasporti", u"Falegnameria", u"Panificio", u"Logistica",
};
const std::array<const char16_t*, 6> companyForms = {
    u"S.r.l.", u"S.n.c.", u"S.p.A.", u"S.a.s.", u"& Figli S.r.l.", u"di Rossi & C.",
};
// Make, model and vehicle kind kept together, so a van model is never given a car's kind.
struct Model {
    const char16_t* make;
    const char16_t* model;
    const char16_t* kind;
};
const std::array<Model, 20> models = {{
    {u"Fiat", u"Panda 1.2", u"Autovettura"},    {u"Fiat", u"Punto Evo", u"Autovettura"},
    {u"Fiat", u"Ducato 2.3 MJT", u"Furgone"},   {u"Fiat", u"500X", u"Autovettura"},
    {u"Lancia", u"Ypsilon", u"Autovettura"},    {u"Alfa Romeo", u"Giulietta", u"Autovettura"},
    {u"Volkswagen", u"Golf VII", u"Autovettura"}, {u"Volkswagen", u"Polo", u"Autovettura"},
    {u"Renault", u"Clio", u"Autovettura"},      {u"Renault", u"Master", u"Furgone"},
    {u"Peugeot", u"208", u"Autovettura"},       {u"Citroën", u"C3", u"Autovettura"},
    {u"Ford", u"Transit Custom", u"Furgone"},   {u"Ford", u"Fiesta", u"Autovettura"},
    {u"Toyota", u"Yaris Hybrid", u"Autovettura"}, {u"Opel", u"Corsa", u"Autovettura"},
    {u"Dacia", u"Sandero", u"Autovettura"},     {u"Iveco", u"Daily 35C", u"Autocarro"},
    {u"Piaggio", u"Porter", u"Autocarro"},      {u"Škoda", u"Octavia Wagon", u"Autovettura"},
}};
const std::array<const char16_t*, 6> fuels = {u"Benzina", u"Gasolio", u"GPL", u"Metano", u"Ibrida", u"Elettrica"};
const std::array<const char16_t*, 8> colours = {
    u"Bianco pastello", u"Nero metallizzato", u"Grigio Argento", u"Rosso Passione",
    u"Blu notte perlato", u"Grigio Antracite", u"Bianco Gelato", u"Verde Bosco",
};
const std::array<const char16_t*, 10> damages = {
    u"Urto anteriore sinistro: paraurti deformato, faro rotto, parafango ammaccato.",
    u"Fiancata destra rigata da chiave su entrambe le portiere.",
    u"Tamponamento posteriore: portellone e paraurti da sostituire, sensori di parcheggio fuori uso.",
    u"Grandinata: circa 40 bolli su cofano, tetto e montanti.",
    u"Specchietto retrovisore sinistro staccato, calotta da verniciare.",
    u"Ammaccatura sulla portiera posteriore destra, senza danni alla verniciatura.",
    u"Parabrezza incrinato e cornice danneggiata.",
    u"Sottoscocca strisciato su un dosso; paraurti anteriore crepato.",
    u"Danni da parcheggio su spigolo posteriore sinistro; trasparente opacizzato.",
    u"Cofano deformato dopo l'urto con un capriolo; griglia e radiatore da verificare.",
};
const std::array<const char16_t*, 14> works = {
    u"Smontaggio e rimontaggio paraurti anteriore",
    u"Raddrizzatura parafango anteriore sinistro",
    u"Sostituzione faro anteriore sinistro",
    u"Stuccatura e carteggiatura portiera",
    u"Verniciatura a forno con trasparente bicomponente",
    u"Lucidatura e ripristino del trasparente",
    u"Levabolli senza verniciatura (PDR) su tetto e cofano",
    u"Sostituzione parabrezza con incollaggio",
    u"Controllo geometria e convergenza",
    u"Ricalibrazione sensori di parcheggio e telecamera",
    u"Verniciatura paraurti posteriore in tinta",
    u"Sostituzione calotta specchietto e verniciatura",
    u"Lavaggio interno ed esterno, igienizzazione abitacolo",
    u"Saldatura a punti del longherone e trattamento antiruggine",
};
const std::array<const char16_t*, 10> parts = {
    u"Paraurti anteriore primerizzato", u"Faro anteriore sinistro LED", u"Fendinebbia destro",
    u"Staffa paraurti", u"Kit clips e viterie", u"Parabrezza atermico con sensore pioggia",
    u"Calotta specchietto", u"Vernice base opaca 1 lt", u"Trasparente 2K 1 lt", u"Stucco poliestere",
};
const std::array<const char16_t*, 6> stages = {
    u"Preventivo", u"In attesa ricambi", u"In lavorazione", u"In verniciatura", u"Completato", u"Consegnato",
};
const std::array<const char16_t*, 6> insurers = {
    u"Assicurazioni Adriatiche", u"Mutua del Conducente", u"Compagnia Padana Assicurazioni",
    u"Tutela Auto Italia", u"Assicuratrice Romagnola", u"Previdenza Veicoli",
};
const std::array<const char16_t*, 8> notes = {
    u"Cliente già servito in passato, applicato sconto del 10%.",
    u"Auto di cortesia consegnata: Fiat Panda AB000XY.",
    u"Pagamento con bonifico a 30 gg; acconto di 200,00 € versato.",
    u"Richiamare il cliente quando arrivano i ricambi.",
    u"Perizia fissata con il perito dell'assicurazione per lunedì.",
    u"Chiavi lasciate in officina, ritiro previsto in giornata.",
    u"Fattura intestata alla ditta, non al privato.",
    u"Il cliente chiede un preventivo anche per la lucidatura completa.",
};
// Each letterhead spans three lines joined by CR LF, the same separator that lines() puts between
// entries.
const std::array<const char16_t*, 3> letterheads = {
    u"Carrozzeria Bianchi & Figli S.n.c.\r\nVia Emilia 123 - 47121 Forlì (FC)\r\nTel. 0543 123456 - P.IVA 01234567890",
    u"Carrozzeria Città di Cesena S.r.l.\r\nViale dell'Appennino 45 - 47521 Cesena (FC)\r\nTel. 0547 987654",
    u"Autocarrozzeria Serra Giosuè\r\nVia Fratelli Cervi 7 - 48018 Faenza (RA)\r\nTel. 0546 22334 - info@carrozzeriaserra.it",
};
// clang-format on

class Generator {
public:
    // A total below 1 is raised to 1, so the date spread in workOrder() never divides by zero,
    // even when write() is asked for zero records.
    Generator(quint64 seed, qint64 total)
        : m_dice(seed)
        , m_total(std::max<qint64>(total, 1)) {}

    QString surname() { return t(m_dice.pick(surnames)); }
    QString firstName(bool female) { return t(female ? m_dice.pick(femaleNames) : m_dice.pick(maleNames)); }

    QString company() {
        return QString(t(m_dice.pick(companyKinds)) + u' ' + surname() + u' ' + t(m_dice.pick(companyForms)));
    }

    // How shops type customers: often in capitals, surname first.
    QString customer() {
        if (m_dice.chance(20))
            return company();
        const QString person = QString(surname() + u' ' + firstName(m_dice.chance(40)));
        return m_dice.chance(50) ? person.toUpper() : person;
    }

    // Two capitals, three digits and two capitals, such as "AB123CD"; nothing stops two records
    // from drawing the same plate.
    QString plate() { return QString(m_dice.letters(2) + m_dice.digits(3) + m_dice.letters(2)); }

    // 60% of numbers are mobiles: "3", two digits, a space and seven digits. Otherwise the town's
    // area code is padded to ten digits in all. A four-digit code such as "0543" gets six more
    // digits, and "02" gets eight.
    QString phone(const Town& town) {
        if (m_dice.chance(60))
            return QString(u"3" + m_dice.digits(2) + u' ' + m_dice.digits(7));
        const QString area = t(town.areaCode);
        return QString(area + u' ' + m_dice.digits(10 - static_cast<int>(area.size())));
    }

    QString date(const QDate& d) { return Formats::date(d); }

    // Draws a whole number of cents below maxEuro·100, so amount(60) ranges from 0.00 to 59.99
    // euros before Formats::amount renders it.
    QString amount(int maxEuro) { return Formats::amount(m_dice.below(maxEuro * 100) / 100.0); }

    // Draws a count from min to max inclusive. It then keeps picking entries until it has that
    // many distinct ones, in the order they were drawn. Because duplicates are skipped rather than
    // counted, max must not exceed the number of distinct entries in the pool. For example,
    // lines(works, 2, 12) asks for 2 + below(11), so between 2 and 12 of the 14 works. With min 0,
    // the loop never runs and the result is an empty string.
    QString lines(std::span<const char16_t* const> pool, int min, int max) {
        QStringList out;
        const int n = min + m_dice.below(max - min + 1);
        while (out.size() < n) {
            const QString line =
                t(pool[static_cast<std::size_t>(m_dice.below(static_cast<int>(pool.size())))]);
            if (!out.contains(line))
                out.append(line);
        }
        return out.join(QStringLiteral("\r\n"));
    }

    // Gives names such as "perizia_42.pdf". The number is the record index narrowed to int, so
    // every attachment of one record shares the same number.
    QString attachment(int i) {
        static constexpr std::array<const char16_t*, 4> kinds = {u"preventivo", u"perizia", u"fattura",
                                                                 u"foto_danni"};
        return QString(t(m_dice.pick(kinds)) + u'_' + QString::number(i) +
                       (m_dice.chance(50) ? u".pdf" : u".jpg"));
    }

    // Every field of the work-order layout is set on each call, with an empty string where the
    // value is absent. This matters because write() passes the same buffer for every record.
    void workOrder(Record& r, qint64 index) {
        namespace F = WorkOrderField;
        // However many sheets there are, they span the twenty years up to 2025 in order.
        const QDate issued = QDate(2006, 1, 2).addDays(index * 7300 / m_total);
        const Town& town = m_dice.pick(towns);
        const Model& model = m_dice.pick(models);
        r.setText(F::NumScheda, QString::number(index + 1));
        r.setText(F::Data, date(issued));
        r.setText(F::Tecnico, QString(firstName(false) + u' ' + surname()));
        r.setText(F::Azienda, t(m_dice.pick(letterheads)));
        // 60% of sheets carry a claim reference: the issue year, six digits and an insurer.
        r.setText(F::Pratica, m_dice.chance(60)
                                  ? QString(u"Sinistro n. " + QString::number(issued.year()) + u'/' +
                                            m_dice.digits(6) + u" - " + t(m_dice.pick(insurers)))
                                  : QString());
        r.setText(F::Cliente, customer());
        r.setText(F::Recapito, phone(town));
        r.setText(F::Veicolo, t(model.kind));
        r.setText(F::Targa, plate());
        r.setText(F::Marca, QString(t(model.make) + u' ' + t(model.model)));
        // The mileage is the thousands (5 to 254), a dot and three digits, such as "187.042 km".
        r.setText(F::Chilometraggio,
                  QString(QString::number(5 + m_dice.below(250)) + u'.' + m_dice.digits(3) + u" km"));
        r.setText(F::Danni, lines(damages, 1, 3));
        const bool started = m_dice.chance(85);
        // Work starts 0 to 9 days after issue. It ends 10 to 29 days after issue, and only when it
        // has started, so the end never comes before the start. The stage is drawn on its own and
        // may not agree with these dates.
        r.setText(F::DataInizio, started ? date(issued.addDays(m_dice.below(10))) : QString());
        r.setText(F::Stato, t(m_dice.pick(stages)));
        r.setText(F::DataFine,
                  started && m_dice.chance(80) ? date(issued.addDays(10 + m_dice.below(20))) : QString());
        r.setText(F::Vernice, m_dice.chance(70) ? QString(u"Codice colore " + m_dice.digits(3) + u'/' +
                                                          m_dice.letters(1) + u' ' + t(m_dice.pick(colours)))
                                                : QString());
        r.setText(F::Ricambi, lines(parts, 0, 6));
        r.setText(F::Interventi, lines(works, 2, 12));
        r.setText(F::Manodopera,
                  QString(QString::number(1 + m_dice.below(30)) + u" ore x " + amount(60) + u" €/h"));
        r.setText(F::Note, m_dice.chance(40) ? lines(notes, 1, 2) : QString());
        r.setText(F::Totale, amount(6000));
        r.setFlag(F::Pagato, m_dice.chance(80));
        // 70% of sheets have no attachment; the rest have one to three.
        const int attached = m_dice.chance(70) ? 0 : 1 + m_dice.below(3);
        for (int i = 0; i < 3; ++i) {
            // This relies on the three file fields, and the three description fields, having
            // consecutive numbers. Slots at or beyond `attached` are cleared.
            r.setText(F::File01 + i, i < attached ? attachment(static_cast<int>(index)) : QString());
            r.setText(F::Desc01 + i,
                      i < attached ? QStringLiteral("Documento allegato alla pratica") : QString());
        }
    }

    void client(Record& r, qint64 index) {
        namespace F = ClientField;
        // Sex, towns, model, surname and first name are all drawn first, so the later fields can
        // reuse them. The mail name and the sex field must come from the same draws as Nome and
        // Cognome.
        const bool female = m_dice.chance(40);
        const Town& home = m_dice.pick(towns);
        const Town& birth = m_dice.pick(towns);
        const Model& model = m_dice.pick(models);
        const QString surnameText = surname();
        const QString name = firstName(female);
        r.setText(F::Cognome, surnameText);
        r.setText(F::Nome, name);
        r.setText(F::Ditta, m_dice.chance(25) ? company() : QString());
        r.setText(F::Sesso, female ? QStringLiteral("F") : QStringLiteral("M"));
        r.setText(F::Recapito, phone(home));
        r.setText(F::IndirizzoRes,
                  QString(t(m_dice.pick(streets)) + u' ' + QString::number(1 + m_dice.below(200))));
        r.setText(F::ProvRes, t(home.province));
        r.setText(F::ComuneRes, t(home.name));
        r.setText(F::CapRes, t(home.postcode));
        // The birth day is 0 to 23,724 days after the base day, which covers sixty-five years.
        r.setText(F::DataNasc, date(QDate(1940, 1, 1).addDays(m_dice.below(365 * 65))));
        r.setText(F::ComuneNasc, t(birth.name));
        r.setText(F::ProvNasc, t(birth.province));
        r.setText(F::TelCasa, m_dice.chance(50) ? phone(home) : QString());
        r.setText(F::TelUff, m_dice.chance(30) ? phone(home) : QString());
        r.setText(F::TelCel, QString(u"3" + m_dice.digits(2) + u' ' + m_dice.digits(7)));
        // Lowercases "name.surname" and strips spaces and apostrophes, so "Sara" with "D'Angelo"
        // becomes "sara.dangelo". Both the PEC and the ordinary address use it.
        const QString mailName = QString(name + u'.' + surnameText).toLower().remove(u' ').remove(u'\'');
        r.setText(F::Pec, m_dice.chance(30) ? QString(mailName + u"@pec.it") : QString());
        r.setText(F::Email, QString(mailName + u"@posta.it"));
        // Has the shape of a fiscal code only: six letters, two digits, a letter, two digits, a
        // letter, three digits and a letter, all drawn at random.
        r.setText(F::CodFisc,
                  QString(m_dice.letters(6) + m_dice.digits(2) + m_dice.letters(1) + m_dice.digits(2) +
                          m_dice.letters(1) + m_dice.digits(3) + m_dice.letters(1)));
        r.setText(F::Carta, m_dice.chance(20) ? m_dice.digits(16) : QString());
        // The card number and its expiry are drawn separately, so either one can appear without
        // the other.
        r.setText(F::ScadeCarta,
                  m_dice.chance(20) ? QString(m_dice.digits(1) + u"/20" + m_dice.digits(2)) : QString());
        r.setText(F::PartitaIva, m_dice.chance(25) ? m_dice.digits(11) : QString());
        r.setText(F::Iban, m_dice.chance(30)
                               ? QString(u"IT" + m_dice.digits(2) + m_dice.letters(1) + m_dice.digits(22))
                               : QString());
        r.setText(F::Veicolo, t(model.kind));
        r.setText(F::Marca, QString(t(model.make) + u' ' + t(model.model)));
        // The colour field gets three letters and fourteen digits rather than a colour name.
        r.setText(F::Colore, QString(m_dice.letters(3) + m_dice.digits(14)));
        r.setText(F::Immatricolazione, date(QDate(2000, 1, 1).addDays(m_dice.below(365 * 25))));
        r.setText(F::Alimentazione, t(m_dice.pick(fuels)));
        r.setText(F::Targa, plate());
        r.setText(F::Questioni,
                  m_dice.chance(15) ? QStringLiteral("Saldo di 150,00 € ancora da ricevere.") : QString());
        r.setText(F::Note, m_dice.chance(40) ? t(m_dice.pick(notes)) : QString());
        r.setText(F::CodiceDest,
                  m_dice.chance(25) ? QString(m_dice.letters(4) + m_dice.digits(3)) : QString());
        r.setFlag(F::Ricontatta, m_dice.chance(10));
        // Only the first slot can hold an attachment, for 20% of clients; the second and third are
        // always cleared.
        for (int i = 0; i < 3; ++i) {
            const bool attached = i == 0 && m_dice.chance(20);
            r.setText(F::File01 + i, attached ? attachment(static_cast<int>(index)) : QString());
            r.setText(F::Desc01 + i, attached ? QStringLiteral("Copia documento d'identità") : QString());
        }
    }

    void vehicle(Record& r, qint64 index) {
        namespace F = VehicleField;
        const Model& model = m_dice.pick(models);
        const Town& town = m_dice.pick(towns);
        // The registration day falls within 25 years after its base day. The mileage reading falls
        // within five years after its own base day. Each deadline below is counted from the
        // reading, 0 to 729 days later.
        const QDate registered = QDate(2000, 1, 1).addDays(m_dice.below(365 * 25));
        const QDate read = QDate(2020, 1, 1).addDays(m_dice.below(365 * 5));
        r.setText(F::Tipo, t(model.kind));
        r.setText(F::Destinazione,
                  m_dice.chance(70) ? QStringLiteral("Uso proprio") : QStringLiteral("Trasporto cose"));
        r.setText(F::Marca, t(model.make));
        r.setText(F::Modello, t(model.model));
        r.setText(F::Targa, plate());
        r.setText(F::Anno, date(registered));
        r.setText(F::Colore, t(m_dice.pick(colours)));
        r.setText(F::Telaio, QString(m_dice.letters(3) + m_dice.digits(7)));
        // The tyre size is fixed; only the season is drawn, from a three-entry array built in
        // place.
        r.setText(F::Pneumatici,
                  QString(u"205/55 R16 91V " + t(m_dice.pick(std::array<const char16_t*, 3>{
                                                   u"estivi", u"invernali", u"quattro stagioni"}))));
        r.setText(F::Stato, m_dice.chance(80) ? QStringLiteral("Buono") : QStringLiteral("Da revisionare"));
        r.setText(F::Chilometri, QString(QString::number(5 + m_dice.below(250)) + u'.' + m_dice.digits(3)));
        r.setText(F::Lettura, date(read));
        r.setText(F::Alimentazione, t(m_dice.pick(fuels)));
        // The draws give a displacement of 900 to 2999, power of 40 to 199, Euro class 3 to 6, 2
        // to 9 seats and a load of 400 to 3399 kg. The kind drawn with the model limits none of
        // these.
        r.setText(F::Cilindrata, QString::number(900 + m_dice.below(2100)));
        r.setText(F::KW, QString::number(40 + m_dice.below(160)));
        r.setText(F::Ambiente, QString(u"Euro " + QString::number(3 + m_dice.below(4))));
        r.setText(F::Posti, QString::number(2 + m_dice.below(8)));
        r.setText(F::Portata, QString(QString::number(400 + m_dice.below(3000)) + u" kg"));
        r.setText(F::Compagnia, t(m_dice.pick(insurers)));
        r.setText(F::TelAssicuratore, QString(u"800 " + m_dice.digits(6)));
        r.setText(F::Polizza, QString(m_dice.letters(2) + m_dice.digits(9)));
        r.setText(F::Incidenti, m_dice.chance(25) ? t(m_dice.pick(damages)) : QString());
        r.setText(F::Proprietario, QString(u"Concessionaria " + surname() + u' ' + t(town.name)));
        r.setText(F::Autista, QString(surname() + u' ' + firstName(m_dice.chance(40))));
        r.setText(F::TelAutista, phone(town));
        r.setText(F::Meccanico, QString(u"Officina " + surname()));
        r.setText(F::TelMeccanico, phone(town));
        // Each of the four deadlines is present 85% of the time and is drawn separately, in this
        // fixed order.
        for (int f : {F::ScadRevisione, F::ScadTagliando, F::ScadAssicurazione, F::ScadBollo})
            r.setText(f, m_dice.chance(85) ? date(read.addDays(m_dice.below(730))) : QString());
        r.setText(F::Note, m_dice.chance(30) ? t(m_dice.pick(notes)) : QString());
        for (int i = 0; i < 3; ++i) {
            const bool attached = i == 0 && m_dice.chance(20);
            r.setText(F::File01 + i, attached ? attachment(static_cast<int>(index)) : QString());
            r.setText(F::Desc01 + i, attached ? QStringLiteral("Libretto di circolazione") : QString());
        }
    }

    // Gives write() access to the same engine, so the buffer fill and the choice of an earlier
    // record stay in the one deterministic stream.
    Dice& dice() { return m_dice; }

private:
    Dice m_dice;
    qint64 m_total;
};

} // namespace

namespace ArchiveGenerator {

// The layout must be one of the Layouts instances, because the record kind is chosen by address: a
// layout that is neither interventi nor clienti is filled as vehicles. A count of zero leaves an
// empty archive.
void write(const Layout& layout, qint64 count, const QString& folder, quint64 seed) {
    if (!QDir().mkpath(folder))
        throw StorageError("cannot create " + folder.toStdString());
    const QString path = ArchiveFile::pathOf(layout, folder);
    // Writes go to a ".part" file beside the archive, so the archive name appears only after the
    // rename at the end.
    QFile out(path + QStringLiteral(".part"));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw StorageError("cannot write " + out.fileName().toStdString() + ": " +
                           out.errorString().toStdString());

    Generator gen(seed, count);
    Record buffer(layout);
    // The buffer starts as whatever memory held and is reused record after record, as a window's
    // buffer is, so every field's tail carries leftovers; now and then it still holds a sheet the
    // user browsed to before pressing "Nuovo".
    for (char& b : std::span(buffer.data(), static_cast<std::size_t>(layout.recordSize)))
        b = static_cast<char>(gen.dice().below(256));
    // Holds the bytes of at most the 32 most recent records.
    std::deque<QByteArray> recent;
    for (qint64 i = 0; i < count; ++i) {
        // Before a record is filled, there is a 10% chance that a randomly chosen earlier record
        // from the window is copied over the buffer. Its bytes then stay wherever the new record
        // does not write.
        if (!recent.empty() && gen.dice().chance(10)) {
            const QByteArray& earlier =
                recent[static_cast<std::size_t>(gen.dice().below(static_cast<int>(recent.size())))];
            std::copy(earlier.begin(), earlier.end(), buffer.data());
        }
        if (&layout == &Layouts::interventi())
            gen.workOrder(buffer, i);
        else if (&layout == &Layouts::clienti())
            gen.client(buffer, i);
        else
            gen.vehicle(buffer, i);
        // A short write counts as failure, just like an error.
        if (out.write(buffer.data(), layout.recordSize) != layout.recordSize)
            throw StorageError("cannot write " + out.fileName().toStdString() + ": " +
                               out.errorString().toStdString());
        // Stores the record as written, including the leftover bytes in its tails, so a later copy
        // carries them on.
        recent.push_back(buffer.bytes());
        if (recent.size() > 32)
            recent.pop_front();
    }
    out.close();
    // QFile::rename does not replace an existing file, so the old archive is removed first. The
    // error check after close() also covers data still being flushed at close.
    QFile::remove(path);
    if (out.error() != QFileDevice::NoError || !QFile::rename(out.fileName(), path))
        throw StorageError("cannot complete " + path.toStdString());
}

} // namespace ArchiveGenerator
