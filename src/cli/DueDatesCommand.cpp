// torvale-cli scadenze: the fleet's due dates around today, as the fleet window lists them, and
// optionally the calendar file of them, so a shop can call its customers before a date passes. The
// archive is opened read-only: a missing one lists nothing and is not created.
#include "archive/ArchiveFile.h"
#include "archive/Formats.h"
#include "archive/Layouts.h"
#include "archive/StorageError.h"
#include "cli/Commands.h"
#include "fleetcore/DueCalendar.h"
#include "fleetcore/DueDates.h"
#include "platform/Clock.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The folder comes first, then option/value pairs in any order.
constexpr auto usage = "Uso: torvale-cli scadenze CARTELLA [--giorni N] [--oggi gg/mm/aaaa] [--ics FILE]\n";

} // namespace

int runDueDates(CliContext& c) {
    const QStringList& a = c.args;
    // The folder plus whole pairs makes an odd count: "CARTELLA --giorni 30" is 3 arguments, so an
    // option without its value is caught here.
    if (a.isEmpty() || a.size() % 2 == 0) {
        c.err << usage;
        return CliExit::error;
    }
    int days = DueDates::defaultDays;
    QDate today = Clock::today();
    QString icsPath;
    // Walks the pairs from index 1; an option given twice keeps its last value.
    for (qsizetype i = 1; i + 1 < a.size(); i += 2) {
        const QString& value = a[i + 1];
        if (a[i] == QLatin1StringView("--giorni")) {
            bool ok = false;
            days = value.toInt(&ok);
            // toInt fails on anything but an integer; the range is 0 to DueDates::maxDays.
            if (!ok || days < 0 || days > DueDates::maxDays) {
                c.err << "Numero di giorni non valido: " << value << " (un numero intero da 0 a "
                      << DueDates::maxDays << ")\n";
                return CliExit::error;
            }
        } else if (a[i] == QLatin1StringView("--oggi")) {
            const std::optional<QDate> date = Formats::parseDate(value.toLatin1());
            if (!date) {
                c.err << "Data non valida: " << value << " (gg/mm/aaaa)\n";
                return CliExit::error;
            }
            today = *date;
        } else if (a[i] == QLatin1StringView("--ics")) {
            // Made absolute so the refusal check and the messages name the file that is written.
            icsPath = QFileInfo(value).absoluteFilePath();
        } else {
            c.err << "Argomento non valido: " << a[i] << '\n' << usage;
            return CliExit::error;
        }
    }
    // The folder is checked after the options, so a bad option is reported first.
    if (!QFileInfo(a[0]).isDir()) {
        c.err << "Cartella non trovata: " << a[0] << '\n';
        return CliExit::error;
    }
    const QString folder = QDir(a[0]).absolutePath();
    // Refused before the archive is read, so nothing is done for a path that cannot be written.
    if (!icsPath.isEmpty() && refusedOutput(c, icsPath, DueCalendar::fileKind))
        return CliExit::error;

    // An empty listing from today-days to today+days: with 30 days, sixty days apart around today.
    // It stands when the archive file does not exist, so the lines still print and an empty
    // calendar can be written.
    DueDates::Listing listing{today, today.addDays(-days), today.addDays(days), {}, {}};
    try {
        if (QFileInfo::exists(ArchiveFile::pathOf(Layouts::autoparco(), folder))) {
            ArchiveFile archive(Layouts::autoparco(), folder, ArchiveFile::Access::ReadOnly);
            listing = DueDates::collect(archive, today, days);
        }
    } catch (const StorageError& e) {
        return storageFailure(c, e);
    }
    for (const QString& line : DueDates::lines(listing))
        c.out << line << '\n';
    if (icsPath.isEmpty())
        return CliExit::ok;
    try {
        DueCalendar::write(listing.due, icsPath);
    } catch (const StorageError& e) {
        c.err << "Impossibile scrivere il calendario " << icsPath << ": " << e.message() << '\n';
        return CliExit::error;
    }
    // Sent to err so out carries only the listing lines a script reads.
    c.err << "Calendario scritto in " << icsPath << " (scadenze: " << listing.due.size() << ")\n";
    return CliExit::ok;
}
