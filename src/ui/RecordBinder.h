#pragma once

#include <QStringView>
#include <initializer_list>

class QWidget;
class Record;
struct Layout;

// Fills a window's controls from a record buffer and the buffer from the controls, field by field in
// the record's layout. The control of field X is `txtX` (edit box or memo), `chkX` (check box, for
// yes/no fields) or `lblX` (hidden label), a descendant of the window. A field without its control
// throws NamedControls::MissingControl.
namespace RecordBinder {

// Record to screen: texts decoded and trimmed; a check box is set only on "Sì" or "No" and keeps its
// state for any other content. Memo line breaks are stored as CR LF and shown as line breaks.
void show(QWidget* window, const Record& record);

// Screen to record: texts as the controls hold them (the layout decides trimming); a check box
// stores "Sì" when checked and "No" when not.
void collect(const QWidget* window, Record& record);

// An empty record on screen: every text control emptied, every check box cleared, except the fields
// named in `keep`.
void clear(QWidget* window, const Layout& layout, std::initializer_list<QStringView> keep = {});

} // namespace RecordBinder
