/*
 * Tests the due-date listing on a three-vehicle fleet written into a temporary program folder,
 * which each test creates before writing its archive. The first test calls DueDates::collect and
 * checks the window, the order, the past flags and the fields whose text is not a date. The second
 * runs the "scadenze" command and checks its printed lines, its argument errors and their exit
 * codes. The third writes a calendar with --ics and reads it back through a Python script that
 * prints JSON.
 */
#include "fleetcore/DueDates.h"
#include "archive/ArchiveFile.h"
#include "archive/Layouts.h"
#include "archive/Record.h"
#include "cli/CliRun.h"
#include "fleetcore/DueCalendar.h"
#include "platform/Clock.h"
#include "support/QtPrinting.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>

#include <ostream>

namespace {

namespace V = VehicleField;
using DueDates::Kind;

// One vehicle's fields. The four due dates default to empty, so a designated initializer can leave
// one out: ZZ999ZZ has no insurance date, and a blank field is never listed.
struct Vehicle {
    QString marca, modello, targa, autista, tel;
    QString revisione{}, tagliando{}, assicurazione{}, bollo{};
};

// Appends one record per vehicle, in the order given, so the first vehicle sits at position 1.
// Type, owner and reading date are the same for every record; the listing's owner column comes
// from the driver field.
void writeVehicles(std::initializer_list<Vehicle> vehicles) {
    ArchiveFile archive(Layouts::autoparco());
    for (const Vehicle& v : vehicles) {
        Record r(Layouts::autoparco());
        r.setText(V::Tipo, QStringLiteral("Autovettura"));
        r.setText(V::Marca, v.marca);
        r.setText(V::Modello, v.modello);
        r.setText(V::Targa, v.targa);
        r.setText(V::Proprietario, QStringLiteral("Autosalone Emilia")); // the dealer, never listed
        r.setText(V::Autista, v.autista);
        r.setText(V::TelAutista, v.tel);
        r.setText(V::Lettura, QStringLiteral("01/03/2024")); // not a due date
        r.setText(V::ScadRevisione, v.revisione);
        r.setText(V::ScadTagliando, v.tagliando);
        r.setText(V::ScadAssicurazione, v.assicurazione);
        r.setText(V::ScadBollo, v.bollo);
        archive.append(r);
    }
}

// Thirty characters of it fit the printed owner column ("Società Àèìòù Trasporti Ferrov"). The
// whole name, with its accented letters, also makes its calendar summary long enough to be folded.
const QString longOwner = QStringLiteral("Società Àèìòù Trasporti Ferroviari Novità");

// Today is 15/03/2024; thirty days either way run from 14/02/2024 to 14/04/2024.
void writeFleet() {
    // Vehicle 1 has one date on each edge of the window and one just outside each edge. Vehicle 2
    // holds a day that does not exist (31/04) and a blank service field. Vehicle 3 holds free text
    // ("da fare") and two dates already past.
    writeVehicles({
        {.marca = QStringLiteral("Fiat"),
         .modello = QStringLiteral("Panda"),
         .targa = QStringLiteral("AB123CD"),
         .autista = QStringLiteral("Rossi Mario"),
         .tel = QStringLiteral("333 1234567"),
         .revisione = QStringLiteral("14/02/2024"),     // the first day of the window
         .tagliando = QStringLiteral("14/04/2024"),     // the last day
         .assicurazione = QStringLiteral("13/02/2024"), // one day before it
         .bollo = QStringLiteral("15/04/2024")},        // one day after it
        {.marca = QStringLiteral("Alfa Romeo"),
         .modello = QStringLiteral("Giulietta"),
         .targa = QStringLiteral("ZZ999ZZ"),
         .autista = QStringLiteral("Bianchi, Anna; \\ \"Nina\""),
         .tel = QStringLiteral("0521 000000"),
         .revisione = QStringLiteral("15/03/2024"), // today: due, not passed
         .tagliando = QStringLiteral("   "),
         .bollo = QStringLiteral("31/04/2024")},
        {.marca = QStringLiteral("Volkswagen"),
         .modello = QStringLiteral("Golf Variant 2.0 TDI Highline"),
         .targa = QStringLiteral("AA111AA"),
         .autista = longOwner,
         .tel = {},
         .revisione = QStringLiteral("15/03/2024"), // the same day as ZZ999ZZ: the plate decides
         .tagliando = QStringLiteral("da fare"),
         .assicurazione = QStringLiteral("29/02/2024"),
         .bollo = QStringLiteral("14/03/2024")},
    });
}

// An expected listing entry. The comparison below checks only date, kind, plate and position;
// owner, phone and make-model are checked separately.
struct Due {
    QDate date;
    Kind kind;
    QString plate;
    qint64 position;
};

bool operator==(const Due& a, const DueDates::Entry& b) {
    return a.date == b.date && a.kind == b.kind && a.plate == b.plate && a.position == b.position;
}

// Runs a script from the source tree on the given file and waits up to 30 seconds, showing stderr
// if the exit code is not zero. Its stdout is parsed as one JSON object, so a failed run yields an
// empty object, and the size assertions that follow catch it.
QJsonObject runPython(const QString& script, const QString& path) {
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(TORVALE_SOURCE_DIR) + script, path});
    EXPECT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

} // namespace

// Called without a day count, collect uses thirty days either way: 15/03/2024 minus 30 is 14/02,
// plus 30 is 14/04.
TEST(DueDates, TheWindowIncludesBothEndsAndListsByDateThenPlate) {
    TempProgramFolder folder;
    writeFleet();
    ArchiveFile archive(Layouts::autoparco());
    const DueDates::Listing listing = DueDates::collect(archive, QDate(2024, 3, 15));
    EXPECT_EQ(listing.from, QDate(2024, 2, 14));
    EXPECT_EQ(listing.to, QDate(2024, 4, 14));

    // Sorted by date, then by plate: on 15/03, AA111AA comes before ZZ999ZZ even though it sits at
    // position 3. AB123CD's 13/02 and 15/04 fall one day outside the window and are absent.
    const Due due[] = {
        {QDate(2024, 2, 14), Kind::Revisione, QStringLiteral("AB123CD"), 1},
        {QDate(2024, 2, 29), Kind::Assicurazione, QStringLiteral("AA111AA"), 3},
        {QDate(2024, 3, 14), Kind::Bollo, QStringLiteral("AA111AA"), 3},
        {QDate(2024, 3, 15), Kind::Revisione, QStringLiteral("AA111AA"), 3},
        {QDate(2024, 3, 15), Kind::Revisione, QStringLiteral("ZZ999ZZ"), 2},
        {QDate(2024, 4, 14), Kind::Tagliando, QStringLiteral("AB123CD"), 1},
    };
    ASSERT_EQ(listing.due.size(), std::size(due));
    for (std::size_t i = 0; i < std::size(due); ++i) {
        EXPECT_TRUE(due[i] == listing.due[i])
            << "line " << i << ": " << DueDates::line(listing.due[i], listing.today).toStdString();
        // Only the first three dates come before 15/03. Today's own revisions are due but not
        // past, so the flag is i < 3.
        EXPECT_EQ(DueDates::isPast(listing.due[i], listing.today), i < 3) << "line " << i;
    }
    EXPECT_EQ(listing.due[0].owner, QStringLiteral("Rossi Mario"));
    EXPECT_EQ(listing.due[0].ownerPhone, QStringLiteral("333 1234567"));
    EXPECT_EQ(listing.due[0].makeModel, QStringLiteral("Fiat Panda"));

    // Text that is no date is listed, blank fields are not.
    ASSERT_EQ(listing.invalid.size(), 2u);
    // Invalid entries come in record order, so vehicle 2's impossible 31/04 comes before vehicle
    // 3's "da fare". Vehicle 2's "   " is blank and not listed.
    EXPECT_EQ(listing.invalid[0].stored, QStringLiteral("31/04/2024"));
    EXPECT_EQ(listing.invalid[0].kind, Kind::Bollo);
    EXPECT_EQ(listing.invalid[0].position, 2);
    EXPECT_EQ(listing.invalid[1].stored, QStringLiteral("da fare"));
    EXPECT_EQ(listing.invalid[1].kind, Kind::Tagliando);

    // No day at all either way: today's dates only.
    EXPECT_EQ(DueDates::collect(archive, QDate(2024, 3, 15), 0).due.size(), 2u);
}

TEST(DueDates, CliPrintsTheLinesThenTheFieldsWithoutARealDate) {
    TempProgramFolder folder;
    writeFleet();
    const QString dir = QDir(folder.path()).absolutePath();
    CliResult r =
        runCli({QStringLiteral("scadenze"), dir, QStringLiteral("--oggi"), QStringLiteral("15/03/2024")});
    // A date that is past ends with SCADUTA. Make-model is cut to 30 characters, and an empty
    // phone leaves "Tel." alone.
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // clang-format off
    const QString expected = QStringLiteral(
        "14/02/2024  Revisione      Targa: AB123CD       Fiat Panda                      Titolare: Rossi Mario                     Tel. 333 1234567           SCADUTA\n"
        "29/02/2024  Assicurazione  Targa: AA111AA       Volkswagen Golf Variant 2.0 TD  Titolare: Società Àèìòù Trasporti Ferrov  Tel.                       SCADUTA\n"
        "14/03/2024  Bollo          Targa: AA111AA       Volkswagen Golf Variant 2.0 TD  Titolare: Società Àèìòù Trasporti Ferrov  Tel.                       SCADUTA\n"
        "15/03/2024  Revisione      Targa: AA111AA       Volkswagen Golf Variant 2.0 TD  Titolare: Società Àèìòù Trasporti Ferrov  Tel.\n"
        "15/03/2024  Revisione      Targa: ZZ999ZZ       Alfa Romeo Giulietta            Titolare: Bianchi, Anna; \\ \"Nina\"         Tel. 0521 000000\n"
        "14/04/2024  Tagliando      Targa: AB123CD       Fiat Panda                      Titolare: Rossi Mario                     Tel. 333 1234567\n"
        "Data non valida\n"
        "31/04/2024  Bollo          Targa: ZZ999ZZ       Alfa Romeo Giulietta            Titolare: Bianchi, Anna; \\ \"Nina\"         Tel. 0521 000000\n"
        "da fare     Tagliando      Targa: AA111AA       Volkswagen Golf Variant 2.0 TD  Titolare: Società Àèìòù Trasporti Ferrov  Tel.\n");
    // clang-format on
    EXPECT_EQ(r.out, expected);

    // A narrower window, today from the clock's own date format.
    r = runCli({QStringLiteral("scadenze"), dir, QStringLiteral("--giorni"), QStringLiteral("1"),
                QStringLiteral("--oggi"), QStringLiteral("14/4/2024")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // With one day either way around 14/04, the window is 13/04 to 15/04. It takes AB123CD's
    // service (14/04) and road tax (15/04). A single-digit month in --oggi is accepted.
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("14/04/2024  Tagliando      Targa: AB123CD")))
        << r.out.toStdString();
    EXPECT_EQ(r.out.count(u'\n'), 5); // the service and the road tax, then the two fields without a date

    struct Bad {
        QStringList args;
        QString err;
    };
    const QString usage =
        QStringLiteral("Uso: torvale-cli scadenze CARTELLA [--giorni N] [--oggi gg/mm/aaaa] [--ics FILE]\n");
    // Each bad call must exit with 2, print nothing on stdout, and print exactly this on stderr.
    // -1 is outside 0 to 36500, 2023 has no 29 February, and an unknown option is followed by the
    // usage line.
    const Bad bad[] = {
        {{}, usage},
        {{dir, QStringLiteral("--giorni")}, usage},
        {{dir, QStringLiteral("--giorni"), QStringLiteral("-1")},
         QStringLiteral("Numero di giorni non valido: -1 (un numero intero da 0 a 36500)\n")},
        {{dir, QStringLiteral("--oggi"), QStringLiteral("29/02/2023")},
         QStringLiteral("Data non valida: 29/02/2023 (gg/mm/aaaa)\n")},
        {{dir, QStringLiteral("--mesi"), QStringLiteral("2")},
         QStringLiteral("Argomento non valido: --mesi\n") + usage},
        {{dir + QStringLiteral("/manca")}, QStringLiteral("Cartella non trovata: %1/manca\n").arg(dir)},
    };
    for (const Bad& b : bad) {
        r = runCli(QStringList{QStringLiteral("scadenze")} + b.args);
        EXPECT_EQ(r.exitCode, 2) << b.args.join(u' ').toStdString();
        EXPECT_EQ(r.err, b.err);
        EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST(DueDates, TheCalendarReadsBackWithItsEventsRemindersAndTextsAndKeepsItsIdentifiers) {
    TempProgramFolder folder;
    writeFleet();
    const QString dir = QDir(folder.path()).absolutePath();
    const QString ics = folder.file(QStringLiteral("scadenze.ics"));
    CliResult r = runCli({QStringLiteral("scadenze"), dir, QStringLiteral("--oggi"),
                          QStringLiteral("15/03/2024"), QStringLiteral("--ics"), ics});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The summary goes to stderr, leaving stdout empty, and counts the six entries in the window.
    EXPECT_EQ(r.err, QStringLiteral("Calendario scritto in %1 (scadenze: 6)\n").arg(ics));

    const QByteArray bytes = folder.readFile(QStringLiteral("scadenze.ics"));
    ASSERT_TRUE(bytes.endsWith("END:VCALENDAR\r\n"));
    // chopped(1) drops the final '\n', so the split leaves no empty last piece. Each piece must
    // then end in '\r', and each line must be at most 75 bytes without it.
    for (const QByteArray& line : bytes.chopped(1).split('\n')) {
        EXPECT_TRUE(line.endsWith('\r')) << line.toStdString();
        EXPECT_LE(line.size() - 1, 75) << line.toStdString();
    }
    EXPECT_TRUE(bytes.contains("\r\n ")); // the long owner's summary is folded

    // The script reports the calendar name and, for each event, its start, end, summary,
    // description, uid, stamp and alarms. An all-day event ends on the following day, 14/02 to
    // 15/02.
    const QJsonObject calendar = runPython(QStringLiteral("/tests/fleetcore/read_calendar.py"), ics);
    EXPECT_EQ(calendar[QLatin1String("name")].toString(), QStringLiteral("Scadenze Parco Automezzi"));
    const QJsonArray events = calendar[QLatin1String("events")].toArray();
    ASSERT_EQ(events.size(), 6);
    const QJsonObject first = events[0].toObject();
    EXPECT_EQ(first[QLatin1String("start")].toString(), QStringLiteral("2024-02-14"));
    EXPECT_EQ(first[QLatin1String("end")].toString(), QStringLiteral("2024-02-15"));
    EXPECT_EQ(first[QLatin1String("summary")].toString(), QStringLiteral("Revisione AB123CD - Rossi Mario"));
    EXPECT_EQ(
        first[QLatin1String("description")].toString(),
        QStringLiteral("Scadenza revisione del veicolo Fiat Panda targato AB123CD.\nProprietario: Rossi "
                       "Mario\nTelefono: 333 1234567"));
    const QJsonArray alarms = first[QLatin1String("alarms")].toArray();
    ASSERT_EQ(alarms.size(), 1);
    EXPECT_EQ(alarms[0].toObject()[QLatin1String("action")].toString(), QStringLiteral("DISPLAY"));
    // The reminder is shown seven days before the due date.
    EXPECT_EQ(alarms[0].toObject()[QLatin1String("days")].toDouble(), -7.0);
    EXPECT_EQ(alarms[0].toObject()[QLatin1String("description")].toString(),
              QStringLiteral("Revisione AB123CD - Rossi Mario"));
    EXPECT_EQ(events[1].toObject()[QLatin1String("summary")].toString(),
              QStringLiteral("Assicurazione AA111AA - ") + longOwner);
    // The driver's comma, semicolon, backslash and quotes must read back unchanged after the
    // calendar escapes them.
    EXPECT_EQ(events[4].toObject()[QLatin1String("summary")].toString(),
              QStringLiteral("Revisione ZZ999ZZ - Bianchi, Anna; \\ \"Nina\""));

    // Identifiers are unique and stay the same in a later file; the stamp is the clock's.
    Clock::setSource([] { return QDateTime(QDate(2024, 3, 20), QTime(10, 0), Qt::UTC); });
    ArchiveFile archive(Layouts::autoparco());
    const QString later = folder.file(QStringLiteral("dopo.ics"));
    // Writes directly from collect, five days later by the clock. Equal uids at each index show
    // that the identifiers depend on the entries, not on when the file is written.
    DueCalendar::write(DueDates::collect(archive, QDate(2024, 3, 15)).due, later);
    Clock::setSource({});
    const QJsonArray again =
        runPython(QStringLiteral("/tests/fleetcore/read_calendar.py"), later)[QLatin1String("events")]
            .toArray();
    ASSERT_EQ(again.size(), events.size());
    QSet<QString> uids;
    for (qsizetype i = 0; i < events.size(); ++i) {
        const QString uid = events[i].toObject()[QLatin1String("uid")].toString();
        EXPECT_EQ(again[i].toObject()[QLatin1String("uid")].toString(), uid);
        uids.insert(uid);
    }
    // Inserting the six uids into a set leaves six members only if no two events share one.
    EXPECT_EQ(uids.size(), events.size());
    EXPECT_EQ(again[0].toObject()[QLatin1String("stamp")].toString(),
              QStringLiteral("2024-03-20T10:00:00+00:00"));
}
