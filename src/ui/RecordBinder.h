#pragma once

class QWidget;
class Record;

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

} // namespace RecordBinder
