#pragma once

#include <QStringView>
#include <QtGlobal>
#include <functional>

struct Layout;
class QWidget;
class Record;
class SummaryLine;

// Shows an archived record in its application window, as the browse commands do and as a list
// window does when it opens a line: every field into the window's controls (RecordBinder), the
// record's position into `lblPosizione`, then the record's photos into the window's photo frames.
// Windows are reached by control name only, so any window that opens a record can use it.
namespace RecordDisplay {

// The record's layout decides the photos: a work-order sheet loads photo A into `imgFoto`, then photo
// B into `imgFoto02`, and when either cannot be read both frames show their placeholders (`imgBianco`,
// `imgBianco02`); a vehicle loads its photo into `imgFoto` (placeholder `imgBianco`); a client has
// none. Throws NamedControls::MissingControl when the window lacks a control.
void show(QWidget* window, const Record& record, qint64 position);

// How an opened record reaches the window: by default show() above.
using Show = std::function<void(QWidget* window, const Record& record, qint64 position)>;

// Reads the record at `position` of the archive of `layout` and hands it to `window` as `how` says.
// Throws StorageError (a position past the end included) or what `how` throws.
void showAt(QWidget* window, const Layout& layout, qint64 position, const Show& how = show);

// Opens the chosen line of a list window in `window`: reads the archive of `line`'s layout from the
// first record to the last and shows every record whose line is the same as `chosen`, so when
// several records give identical lines the last of them is the one left on screen. Throws
// StorageError or NamedControls::MissingControl; records shown before a failure stay shown.
void showLine(QWidget* window, const SummaryLine& line, QStringView chosen, const Show& how = show);

} // namespace RecordDisplay
