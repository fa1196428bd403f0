#pragma once

class QWidget;

// A yellow frame drawn behind a field while it has the focus: the `eff` frames of the small dialogs,
// the search filters and the memos. The edit boxes of the record windows turn yellow themselves
// (HouseStyle).
namespace FocusHighlight {

// `frame` is visible exactly while `edit` has the focus.
void bindFrame(QWidget* edit, QWidget* frame);

} // namespace FocusHighlight
