/*
 * Builds the due-date listing from the vehicle archive and turns it into fixed-column text lines.
 * collect() scans the records block by block, reads the four due-date fields of each, and puts
 * parsed dates inside the window into `due` and unparsable texts into `invalid`; then it sorts
 * `due`. line() formats one entry, forEachLine() walks the due entries and then, if there are any,
 * a heading and the invalid entries, and lines() gathers that walk into a list. Every field read
 * goes through the autoparco layout, and collect() refuses an archive of any other layout.
 */
#include "fleetcore/DueDates.h"

#include "archive/ArchiveFile.h"
#include "archive/Cp1252.h"
#include "archive/FieldCodec.h"
#include "archive/Formats.h"
#include "archive/Layouts.h"
#include "archive/StorageError.h"
#include "archive/TextRules.h"

#include <algorithm>
#include <tuple>

namespace DueDates {

// The switch covers every enumerator; the empty string is reached only for a value outside them.
QString kindName(Kind kind) {
    switch (kind) {
    case Kind::Revisione:
        return QStringLiteral("Revisione");
    case Kind::Tagliando:
        return QStringLiteral("Tagliando");
    case Kind::Assicurazione:
        return QStringLiteral("Assicurazione");
    case Kind::Bollo:
        return QStringLiteral("Bollo");
    }
    return {};
}

// Gives the VehicleField index read by collect(); -1 is reached only for a value outside the
// enumerators.
int fieldOf(Kind kind) {
    switch (kind) {
    case Kind::Revisione:
        return VehicleField::ScadRevisione;
    case Kind::Tagliando:
        return VehicleField::ScadTagliando;
    case Kind::Assicurazione:
        return VehicleField::ScadAssicurazione;
    case Kind::Bollo:
        return VehicleField::ScadBollo;
    }
    return -1;
}

namespace {

const Layout& layout() {
    return Layouts::autoparco();
}

// The field's bytes as the autoparco layout stores them, with TextRules::trim applied, so a blank
// field comes back empty.
QByteArrayView storedText(const char* record, int field) {
    return TextRules::trim(
        FieldCodec::stored(record, layout().fields[static_cast<std::size_t>(field)], layout().encoding));
}

QString text(const char* record, int field) {
    return Cp1252::decode(storedText(record, field));
}

// Make and model are joined by one blank only when both are present: "Fiat" and "Panda" give "Fiat
// Panda", while "" and "Panda" give "Panda". The stored text is kept so an invalid entry can show
// it in place of its date.
Entry entryOf(const char* record, qint64 position, Kind kind, QByteArrayView stored, const QDate& date) {
    QString makeModel = text(record, VehicleField::Marca);
    const QString model = text(record, VehicleField::Modello);
    if (!makeModel.isEmpty() && !model.isEmpty())
        makeModel += QLatin1Char(' ');
    makeModel += model;
    return {date,
            Cp1252::decode(stored),
            kind,
            position,
            text(record, VehicleField::Targa),
            makeModel,
            text(record, VehicleField::Autista),
            text(record, VehicleField::TelAutista)};
}

void prefetch(const char* record) {
#if defined(__GNUC__) || defined(__clang__)
    // The four date fields share one cache line; records lie too far apart for the processor to
    // guess the next one.
    __builtin_prefetch(record + layout().fields[VehicleField::ScadRevisione].offset);
#else
    (void)record;
#endif
}

// `text` padded with blanks to `width` characters, cut to it when `cut`.
QString column(const QString& text, int width, bool cut = true) {
    // For example, "abc" at width 10 gives "abc" followed by seven blanks. With `cut` false, a
    // longer text stays whole and pushes the later columns to the right.
    return (cut ? text.left(width) : text).leftJustified(width, QLatin1Char(' '));
}

} // namespace

Listing collect(ArchiveFile& archive, const QDate& today, int days) {
    // The layouts are compared by address, so only the archive opened with Layouts::autoparco() is
    // accepted.
    if (&archive.layout() != &layout())
        throw StorageError(std::string("due dates read from ") + archive.layout().fileName);
    // Both ends are included and compared as Julian day numbers. For example, today 10/06/2025
    // with 30 days gives a window from 11/05/2025 to 10/07/2025.
    Listing out{today, today.addDays(-days), today.addDays(days), {}, {}};
    const qint64 first = out.from.toJulianDay();
    const qint64 last = out.to.toJulianDay();
    const qint64 size = layout().recordSize;
    // Records are prefetched 8 ahead within the block that scan() hands over. The last 8 records
    // of a block get no prefetch for the next block.
    constexpr qint64 ahead = 8;
    // Each call brings `n` consecutive records starting at `firstPosition`, so record `i` of the
    // block is at position firstPosition + i.
    archive.scan([&](const char* records, qint64 firstPosition, qint64 n) {
        for (qint64 i = 0; i < n; ++i) {
            if (i + ahead < n)
                prefetch(records + (i + ahead) * size);
            const char* record = records + i * size;
            for (const Kind kind : kinds) {
                const QByteArrayView stored = storedText(record, fieldOf(kind));
                // A field that is empty after trimming is neither due nor invalid.
                if (stored.isEmpty())
                    continue;
                const std::optional<QDate> date = Formats::parseDate(stored);
                // An unparsable text goes to `invalid` whatever the window, with an invalid QDate.
                // `invalid` is never sorted, so it stays in archive order.
                if (!date)
                    out.invalid.push_back(entryOf(record, firstPosition + i, kind, stored, QDate()));
                else if (const qint64 day = date->toJulianDay(); day >= first && day <= last)
                    out.due.push_back(entryOf(record, firstPosition + i, kind, stored, *date));
            }
        }
    });
    // A record yields at most one entry per kind, so kind and position together tell any two
    // entries apart and the order is fully determined. Plates compare as QString values, so upper
    // and lower case sort apart.
    std::sort(out.due.begin(), out.due.end(), [](const Entry& a, const Entry& b) {
        return std::tuple(a.date, a.plate, a.kind, a.position) <
               std::tuple(b.date, b.plate, b.kind, b.position);
    });
    return out;
}

bool isPast(const Entry& entry, const QDate& today) {
    // An invalid date is never past, and a date equal to today is still due.
    return entry.date.isValid() && entry.date < today;
}

QString line(const Entry& entry, const QDate& today) {
    // The columns of the vehicle search's lines where they show the same fields; the kind and the
    // telephone are never cut, since the shop needs all of both.
    QString out = column(entry.date.isValid() ? Formats::date(entry.date) : entry.stored, 10) +
                  QStringLiteral("  ") + column(kindName(entry.kind), 13, false) +
                  QStringLiteral("  Targa: ") + column(entry.plate, 12) + QStringLiteral("  ") +
                  column(entry.makeModel, 30) + QStringLiteral("  Titolare: ") + column(entry.owner, 30) +
                  QStringLiteral("  Tel. ") + column(entry.ownerPhone, 20, false);
    if (isPast(entry, today))
        out += QStringLiteral("  ") + QLatin1StringView(pastMark);
    // The trim removes the blanks padded onto the last column when there is no mark, for example
    // when the phone field is empty.
    return TextRules::trim(out);
}

void forEachLine(const Listing& listing,
                 const std::function<void(const QString& line, const Entry* entry)>& row) {
    for (const Entry& entry : listing.due)
        row(line(entry, listing.today), &entry);
    // The heading comes with a null entry, so a caller can tell it apart from the rows.
    if (!listing.invalid.empty()) {
        row(QLatin1StringView(invalidHeading), nullptr);
        for (const Entry& entry : listing.invalid)
            row(line(entry, listing.today), &entry);
    }
}

QStringList lines(const Listing& listing) {
    QStringList out;
    // Room for every due and invalid entry, plus one for the heading.
    out.reserve(static_cast<qsizetype>(listing.due.size() + listing.invalid.size()) + 1);
    forEachLine(listing, [&](const QString& text, const Entry*) { out.append(text); });
    return out;
}

} // namespace DueDates
