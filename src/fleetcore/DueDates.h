#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class ArchiveFile;

// The fleet's due dates: inspection, service, insurance and road tax of every vehicle, so that the
// shop can call the owners before a date passes. Read from the four due-date fields of the vehicle
// archive (dd/mm/yyyy, written by the date picker).
namespace DueDates {

enum class Kind { Revisione, Tagliando, Assicurazione, Bollo };
inline constexpr std::array<Kind, 4> kinds = {Kind::Revisione, Kind::Tagliando, Kind::Assicurazione,
                                              Kind::Bollo};

// "Revisione", "Tagliando", "Assicurazione", "Bollo".
QString kindName(Kind kind);
// The vehicle field that holds the kind's date.
int fieldOf(Kind kind);

// One due date of one vehicle. The owner is the field Autista (Proprietario holds the dealer).
struct Entry {
    QDate date;     // not valid when the stored text is not a real date
    QString stored; // the field's text, trimmed
    Kind kind = Kind::Revisione;
    qint64 position = 0; // the vehicle's record position
    QString plate;
    QString makeModel; // make, one blank, model
    QString owner;
    QString ownerPhone;
};

inline constexpr int defaultDays = 30;
// A hundred years either way covers any date a vehicle can hold.
inline constexpr int maxDays = 36500;
// The heading above the fields that hold no real date.
inline constexpr char invalidHeading[] = "Data non valida";
// The mark of a date already passed.
inline constexpr char pastMark[] = "SCADUTA";

struct Listing {
    QDate today;
    QDate from;                 // today minus the days, included
    QDate to;                   // today plus the days, included
    std::vector<Entry> due;     // from `from` to `to`, by date, then plate, kind and position
    std::vector<Entry> invalid; // fields holding something that is not a real date, in archive order
};

// Every due date of the vehicles of `archive` from `days` days before `today` to `days` days after
// it, both ends included, and every due-date field that holds text but no real date (31/04/2025,
// text written by another program). Empty and blank fields are left out. Throws StorageError.
Listing collect(ArchiveFile& archive, const QDate& today, int days = defaultDays);

// Whether the date has passed on `today` (a date of today is still due, not passed).
bool isPast(const Entry& entry, const QDate& today);

// The entry as one line of fixed columns, for a list in a fixed-pitch font: date, kind, plate, make
// and model, owner, telephone, and "SCADUTA" for a passed date. A field that holds no real date
// shows its text in the date's place.
QString line(const Entry& entry, const QDate& today);

// The lines of the listing: the due dates, then, when there are any, the heading "Data non valida"
// and the fields that hold no real date.
QStringList lines(const Listing& listing);
// The same lines one at a time, each with its entry (nullptr for the heading), for a list that keeps
// what each row stands for.
void forEachLine(const Listing& listing,
                 const std::function<void(const QString& line, const Entry* entry)>& row);

} // namespace DueDates
