#pragma once

#include <QString>
#include <QStringView>

// How the command line prints stored texts and failures, shared by every command.
namespace CliText {

// `text` with its control characters (C0, DEL and C1) written as escapes, \r \n \t or \u00XX, so a
// record's text never breaks the one line it is printed on. Nothing else changes.
QString escapeControls(QStringView text);

// `text` as a JSON string: quoted, with quotes, backslashes and control characters escaped.
QString jsonString(QStringView text);

} // namespace CliText
