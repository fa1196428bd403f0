#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

// Files a command writes at a path the user names (a PDF, an export, a calendar, a backup). A typo
// or a wrong argument must never destroy an archive, a setting, the password or any other file that
// is not an earlier output of the same kind.
namespace OutputFile {

struct Kind {
    const char* name;         // as the refusal names it: "un PDF"
    QByteArrayView signature; // how every file of the kind begins
};

inline constexpr Kind pdf{"un PDF", "%PDF-"};

// Why `path` must not be written as a file of `kind`, in Italian; nothing when it may. Refused: a
// folder or anything else that is not a plain file; a file named as one of the program's own
// archives, settings files, password file or manual (in any folder, whatever the letter case, also
// when reached through a link); an existing non-empty file that does not begin as the kind's files
// do. A missing or empty file may be written.
std::optional<QString> refusal(const QString& path, const Kind& kind);

} // namespace OutputFile
