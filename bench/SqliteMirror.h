#pragma once

#include "archive/Layout.h"

#include <QString>

#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// The same records in an SQLite table, to compare our scan with what a database engine does with the
// same question. One TEXT column per field, named after it, in file order; the rowid is the record
// position; each value is the field's stored text, decoded and untrimmed, as the search sees it.
class SqliteMirror {
public:
    enum class Match {
        Instr, // instr(lower(Field), ?) > 0, the key lower-cased by us
        Like,  // Field LIKE ? ESCAPE '\', the key wrapped in % with % _ \ escaped
    };

    // Opens `databasePath`, first building it from the archive of `layout` in `folder` when it is
    // missing or older than the archive.
    SqliteMirror(const Layout& layout, const QString& folder, const QString& databasePath);
    ~SqliteMirror();

    SqliteMirror(const SqliteMirror&) = delete;
    SqliteMirror& operator=(const SqliteMirror&) = delete;

    // The SQL that answers "every key occurs in its field", with one parameter per key.
    QString sql(const std::vector<int>& fields, Match match) const;

    // The positions of the records whose fields hold every key, in file order. The keys must not be
    // blank (the search leaves blank keys out before asking).
    std::vector<qint64> query(const std::vector<std::pair<int, QString>>& keys, Match match);

    // Sets an SQLite pragma, for example "mmap_size = 2147483648".
    void pragma(const QString& text);

private:
    void build(const QString& folder, const QString& databasePath);
    void exec(const QString& sql);

    const Layout* m_layout;
    sqlite3* m_db = nullptr;
};
