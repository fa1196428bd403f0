/*
 * Turns due-date entries into iCalendar text. build writes the calendar header, then one all-day
 * event with a display alarm for each entry whose date is valid, then the footer. Each line goes
 * through appendLine, which folds it and ends it with CR LF; free text passes through escaped
 * first. write stamps the calendar with the current time and saves it through AtomicFile. uid
 * derives each event's identifier from the vehicle position, the due kind and the date, so
 * exporting the same entry twice yields the same UID.
 */
#include "fleetcore/DueCalendar.h"

#include "archive/AtomicFile.h"
#include "platform/Clock.h"

namespace {

// Content lines are at most 75 octets; a longer one goes on in lines that start with one blank.
constexpr qsizetype lineOctets = 75;

// A TEXT value: backslash, semicolon and comma escaped, a line break as \n, any other control
// character (the format allows none) as a blank.
QString escaped(const QString& text) {
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case ';':
            out += QLatin1String("\\;");
            break;
        case ',':
            out += QLatin1String("\\,");
            break;
        case '\r':
            // A CR LF pair becomes a single \n, not two.
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            out += QLatin1String("\\n");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        default:
            // Tab is kept; any other C0 control character and DEL become a blank.
            out += (c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0x7F ? QChar(u' ') : c;
        }
    }
    return out;
}

// Appends one content line, folded, ended by CR LF. Folds never split a UTF-8 sequence.
void appendLine(QByteArray& out, const QString& line) {
    const QByteArray bytes = line.toUtf8();
    qsizetype at = 0;
    qsizetype room = lineOctets;
    // A 160-octet line is split into 75 octets, then 74 after the leading blank, then the last 11.
    while (bytes.size() - at > room) {
        qsizetype cut = at + room;
        // The loop steps back over UTF-8 continuation bytes (10xxxxxx) so the cut falls on the
        // start of a sequence.
        while (cut > at && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80)
            --cut;
        out.append(bytes.constData() + at, cut - at);
        out.append("\r\n ");
        at = cut;
        room = lineOctets - 1; // the blank that opens the continuation counts
    }
    out.append(bytes.constData() + at, bytes.size() - at);
    out.append("\r\n");
}

QString dateValue(const QDate& date) {
    return date.toString(QStringLiteral("yyyyMMdd"));
}

QString summary(const DueDates::Entry& e) {
    QString out = DueDates::kindName(e.kind);
    if (!e.plate.isEmpty())
        out += QLatin1Char(' ') + e.plate;
    if (!e.owner.isEmpty())
        out += QStringLiteral(" - ") + e.owner;
    return out;
}

QString description(const DueDates::Entry& e) {
    QString out = QStringLiteral("Scadenza %1 del veicolo").arg(DueDates::kindName(e.kind).toLower());
    if (!e.makeModel.isEmpty())
        out += QLatin1Char(' ') + e.makeModel;
    if (!e.plate.isEmpty())
        out += QStringLiteral(" targato ") + e.plate;
    out += QLatin1Char('.');
    if (!e.owner.isEmpty())
        out += QStringLiteral("\nProprietario: ") + e.owner;
    if (!e.ownerPhone.isEmpty())
        out += QStringLiteral("\nTelefono: ") + e.ownerPhone;
    return out;
}

} // namespace

namespace DueCalendar {

QString uid(const DueDates::Entry& entry) {
    // The UID combines position, lower-cased kind and date, for example
    // "veicolo-7-bollo-<date>@…".
    return QStringLiteral("veicolo-%1-%2-%3@scadenze.torvale")
        .arg(entry.position)
        .arg(DueDates::kindName(entry.kind).toLower(), dateValue(entry.date));
}

QByteArray build(const std::vector<DueDates::Entry>& entries, const QDateTime& stamp) {
    QByteArray out;
    const auto line = [&out](const QString& text) { appendLine(out, text); };
    line(QStringLiteral("BEGIN:VCALENDAR"));
    line(QStringLiteral("VERSION:2.0"));
    line(QStringLiteral("PRODID:-//Torvale//Scadenze Parco Automezzi//IT"));
    line(QStringLiteral("CALSCALE:GREGORIAN"));
    line(QStringLiteral("X-WR-CALNAME:Scadenze Parco Automezzi"));
    // One UTC stamp is shared by every event in the file.
    const QString dtstamp = stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    for (const DueDates::Entry& e : entries) {
        // Entries without a valid date produce no event.
        if (!e.date.isValid())
            continue;
        // The title is escaped once and reused for SUMMARY and for the alarm's DESCRIPTION.
        const QString title = escaped(summary(e));
        line(QStringLiteral("BEGIN:VEVENT"));
        line(QStringLiteral("UID:") + uid(e));
        line(QStringLiteral("DTSTAMP:") + dtstamp);
        line(QStringLiteral("DTSTART;VALUE=DATE:") + dateValue(e.date));
        // DTEND is exclusive in iCalendar, so the following day makes a single all-day event.
        line(QStringLiteral("DTEND;VALUE=DATE:") + dateValue(e.date.addDays(1)));
        line(QStringLiteral("SUMMARY:") + title);
        line(QStringLiteral("DESCRIPTION:") + escaped(description(e)));
        line(QStringLiteral("TRANSP:TRANSPARENT"));
        line(QStringLiteral("BEGIN:VALARM"));
        line(QStringLiteral("ACTION:DISPLAY"));
        // With n = reminderDays, "-PnD" sets the alarm n days before the start.
        line(QStringLiteral("TRIGGER:-P%1D").arg(reminderDays));
        line(QStringLiteral("DESCRIPTION:") + title);
        line(QStringLiteral("END:VALARM"));
        line(QStringLiteral("END:VEVENT"));
    }
    line(QStringLiteral("END:VCALENDAR"));
    return out;
}

void write(const std::vector<DueDates::Entry>& entries, const QString& path) {
    AtomicFile::write(path, build(entries, Clock::now()));
}

} // namespace DueCalendar
