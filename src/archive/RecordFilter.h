#pragma once

#include "archive/ArchiveFile.h"
#include "archive/Layout.h"

#include <QByteArray>
#include <QStringView>
#include <functional>
#include <vector>

// The partial keys of a search window: every key names one field and a text that must occur in it.
//
// A key whose text is blank (nothing but characters of code 32 or below) takes no part. Any other
// key is used exactly as typed, blanks included, and is satisfied when its text occurs as a
// contiguous run in the field's stored text (untrimmed, up to the zero byte or the length byte's
// count), comparing the letters A to Z without case and every other character as it is. All keys
// must be satisfied; with no key in use every record matches.
//
// Keys are tested on the raw Windows-1252 bytes of the fields they name; no field is decoded. A key
// holding a character the code page lacks can occur in no field, so it matches nothing (it is not
// turned into the replacement "?", which would find stored question marks).
class RecordFilter {
public:
    explicit RecordFilter(const Layout& layout);

    const Layout& layout() const { return *m_layout; }

    // Adds the key `text` for the field at `field` (an index into the layout's fields).
    void add(int field, QStringView text);

    // The keys in use, blank ones left out.
    int size() const { return static_cast<int>(m_conditions.size()); }

    // Whether the record (layout().recordSize bytes) satisfies every key in use.
    bool matches(const char* record) const;

    // Calls `visit(const char* record, qint64 position)` for every matching record of `file`, in
    // file order. The record's bytes are valid only during the call.
    template <class Visit> void forEachMatch(ArchiveFile& file, Visit&& visit) const {
        scanMatches(file, std::function<void(const char*, qint64)>(std::forward<Visit>(visit)));
    }

    // The positions of the matching records of `file`, in file order.
    std::vector<qint64> positionsIn(ArchiveFile& file) const;

private:
    struct Condition {
        const FieldDef* field;
        QByteArray needle; // lower-cased Windows-1252 bytes
    };

    void scanMatches(ArchiveFile& file, const std::function<void(const char*, qint64)>& visit) const;

    const Layout* m_layout;
    std::vector<Condition> m_conditions;
    bool m_unmatchable = false;
};
