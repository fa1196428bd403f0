/*
 * Builds and queries an SQLite copy of one archive's records, so benchmarks can time SQLite
 * answering the same question. The constructor rebuilds the database when it is missing or older
 * than the archive file, then opens it read-only. build copies every record's fields, as TEXT
 * columns, into a table named after the layout key, writing to a ".part" file that is renamed into
 * place once complete. query joins one condition per key with AND, using either instr on the
 * lowered column or LIKE, and returns the matching rowids in order. Any SQLite failure becomes a
 * StorageError carrying SQLite's message.
 */
#include "SqliteMirror.h"

#include "archive/ArchiveFile.h"
#include "archive/Cp1252.h"
#include "archive/FieldCodec.h"
#include "archive/StorageError.h"
#include "archive/TextRules.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <memory>
#include <sqlite3.h>

namespace {

// A null db means sqlite3_open could not even allocate a handle, so there is no message to ask
// for.
[[noreturn]] void failed(sqlite3* db, const QString& what) {
    throw StorageError(what.toStdString() + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

// Finalizing on scope exit also covers the statement when failed throws partway through a loop.
struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement prepare(sqlite3* db, const QString& sql) {
    sqlite3_stmt* statement = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(db, utf8.constData(), static_cast<int>(utf8.size()), &statement, nullptr) !=
        SQLITE_OK)
        failed(db, sql);
    return Statement(statement);
}

// Backslashes are escaped first, so the escapes added for % and _ are not doubled. For example,
// "a_b%" becomes "%a\_b\%%", which matches the key anywhere under ESCAPE '\'.
QString likePattern(const QString& key) {
    QString escaped = key;
    escaped.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'%', QStringLiteral("\\%"))
        .replace(u'_', QStringLiteral("\\_"));
    return QString(u'%' + escaped + u'%');
}

} // namespace

SqliteMirror::SqliteMirror(const Layout& layout, const QString& folder, const QString& databasePath)
    : m_layout(&layout) {
    const QFileInfo database(databasePath);
    const QFileInfo archive(ArchiveFile::pathOf(layout, folder));
    // The database is rebuilt when it is missing or the archive was modified later; equal times
    // keep it.
    if (!database.exists() || database.lastModified() < archive.lastModified())
        build(folder, databasePath);
    if (sqlite3_open_v2(databasePath.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        failed(m_db, databasePath);
}

SqliteMirror::~SqliteMirror() {
    sqlite3_close(m_db);
}

void SqliteMirror::exec(const QString& sql) {
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        failed(m_db, sql);
}

void SqliteMirror::pragma(const QString& text) {
    exec(QString(u"PRAGMA " + text));
}

void SqliteMirror::build(const QString& folder, const QString& databasePath) {
    // The stale ".part" file is deleted before the build starts, and databasePath is replaced only
    // after COMMIT, so a failed build never leaves a half-filled table under the real name.
    const QString part = databasePath + QStringLiteral(".part");
    QFile::remove(part);
    if (sqlite3_open(part.toUtf8().constData(), &m_db) != SQLITE_OK)
        failed(m_db, part);
    QStringList columns;
    QStringList parameters;
    for (const FieldDef& f : m_layout->fields) {
        columns.append(QLatin1StringView(f.name) + QStringLiteral(" TEXT"));
        parameters.append(QStringLiteral("?"));
    }
    const QString table = QLatin1StringView(m_layout->key);
    exec(QStringLiteral("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF"));
    exec(QString(u"CREATE TABLE " + table + u" (" + columns.join(u", ") + u')'));
    // A single transaction around every insert means one commit for the whole table instead of one
    // per row.
    exec(QStringLiteral("BEGIN"));
    {
        const Statement insert =
            prepare(m_db, QString(u"INSERT INTO " + table + u" VALUES (" + parameters.join(u", ") + u')'));
        ArchiveFile archive(*m_layout, folder, ArchiveFile::Access::ReadOnly);
        // Each field is decoded from its stored bytes and bound as UTF-8 to parameters 1..n in
        // layout order. SQLITE_TRANSIENT makes SQLite copy the text, because `text` dies at the
        // end of each loop iteration.
        archive.forEachRecordInPlace([&](const char* record, qint64) {
            for (std::size_t i = 0; i < m_layout->fields.size(); ++i) {
                const QByteArray text =
                    Cp1252::decode(FieldCodec::stored(record, m_layout->fields[i], m_layout->encoding))
                        .toUtf8();
                sqlite3_bind_text(insert.get(), static_cast<int>(i) + 1, text.constData(),
                                  static_cast<int>(text.size()), SQLITE_TRANSIENT);
            }
            if (sqlite3_step(insert.get()) != SQLITE_DONE)
                failed(m_db, QStringLiteral("insert"));
            sqlite3_reset(insert.get());
        });
    }
    exec(QStringLiteral("COMMIT"));
    // The handle is closed and nulled so that the constructor can reopen the finished file
    // read-only.
    sqlite3_close(m_db);
    m_db = nullptr;
    QFile::remove(databasePath);
    if (!QFile::rename(part, databasePath))
        throw StorageError("cannot complete " + databasePath.toStdString());
}

// Parameters are numbered ?1, ?2… in the order of fields, matching the bindings in query. With no
// fields, WHERE 1 lists every rowid.
QString SqliteMirror::sql(const std::vector<int>& fields, Match match) const {
    QStringList conditions;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const QString column = QLatin1StringView(m_layout->fields[static_cast<std::size_t>(fields[i])].name);
        const QString parameter = QString(u'?' + QString::number(i + 1));
        conditions.append(match == Match::Instr
                              ? QString(u"instr(lower(" + column + u"), " + parameter + u") > 0")
                              : QString(column + u" LIKE " + parameter + u" ESCAPE '\\'"));
    }
    QString where = conditions.join(QStringLiteral(" AND "));
    if (where.isEmpty())
        where = QStringLiteral("1");
    return QString(u"SELECT rowid FROM " + QLatin1StringView(m_layout->key) + u" WHERE " + where +
                   u" ORDER BY rowid");
}

std::vector<qint64> SqliteMirror::query(const std::vector<std::pair<int, QString>>& keys, Match match) {
    std::vector<int> fields;
    for (const auto& key : keys)
        fields.push_back(key.first);
    const Statement statement = prepare(m_db, sql(fields, match));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // For Instr, the key is lowered by TextRules::lower to match lower(column); for LIKE, the
        // escaped pattern is bound and SQLite does the case folding itself.
        const QByteArray value =
            (match == Match::Instr ? TextRules::lower(keys[i].second) : likePattern(keys[i].second)).toUtf8();
        sqlite3_bind_text(statement.get(), static_cast<int>(i) + 1, value.constData(),
                          static_cast<int>(value.size()), SQLITE_TRANSIENT);
    }
    std::vector<qint64> positions;
    int rc;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW)
        positions.push_back(sqlite3_column_int64(statement.get(), 0));
    // Stepping stops at the first result other than a row; anything other than SQLITE_DONE is an
    // error.
    if (rc != SQLITE_DONE)
        failed(m_db, QStringLiteral("query"));
    return positions;
}
