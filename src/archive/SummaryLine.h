#pragma once

#include "archive/Layout.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <initializer_list>
#include <vector>

class SummaryLines;

// One record as one fixed-width line of a list window: columns of field texts, each after its
// caption. The columns line up in a fixed-pitch font because every column but the last has a fixed
// width; the last one usually takes its text whole.
class SummaryLine {
public:
    struct Column {
        QString caption; // printed before the column, as it is
        int field;       // an index into the layout's fields
        int width;       // the trimmed text padded with spaces on the right and cut to this; 0: whole
        // A second field whose trimmed text follows the first one's after one blank, in the same
        // column ("Rossi Mario", "Fiat Panda"); -1 for none.
        int then = -1;
    };

    SummaryLine(const Layout& layout, std::initializer_list<Column> columns);

    const Layout& layout() const { return *m_layout; }
    const std::vector<Column>& columns() const { return m_columns; }

    // The line of a record (layout().recordSize bytes). Reads only the fields of the columns.
    QString build(const char* record) const;
    // The same line as Windows-1252 bytes, appended to `into`: what lists keep.
    void appendTo(const char* record, SummaryLines& into) const;
    // The same line's bytes written over `into`.
    void buildBytes(const char* record, QByteArray& into) const;

    // The length of every line but its last column, in characters.
    qsizetype fixedLength() const { return m_fixedLength; }

    // Asks the processor to start loading the fields build() reads, so that a scan can call it a few
    // records ahead: records lie too far apart for the processor to guess.
    void prefetch(const char* record) const;

    // Whether two lines stand for the same record: lists compare them trimmed.
    static bool same(QStringView a, QStringView b);
    static bool same(QByteArrayView a, QByteArrayView b);

private:
    // Writes the line into the room that `room(length)` returns for its length.
    template <class Room> void write(const char* record, Room&& room) const;

    const Layout* m_layout;
    std::vector<Column> m_columns;
    std::vector<QByteArray> m_captions; // the captions in Windows-1252
    qsizetype m_fixedLength = 0; // captions and fixed columns: the length of every line but its last column
};
