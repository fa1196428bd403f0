#pragma once

#include <QStringView>
#include <span>

enum class FieldEncoding {
    NulTerminated,  // characters, then a zero byte; without a zero byte the whole field is text
    LengthPrefixed, // byte 0 is the length L, bytes 1..L the characters
};

// One text field of a record: N + 1 bytes at a fixed offset, holding at most N characters.
struct FieldDef {
    const char* name;
    int offset;
    int width;
    bool flag = false; // a yes/no field holding "Sì" or "No"

    constexpr int maxChars() const { return width - 1; }
};

// The single description of one archive: its file, record size, encoding and fields in file order.
struct Layout {
    const char* key;      // the archive's tag: "interventi", "clienti", "autoparco"
    const char* fileName; // in the program folder
    int recordSize;
    FieldEncoding encoding;
    std::span<const FieldDef> fields;

    // Index of the named field (exact, case-sensitive), or -1.
    int indexOf(QStringView name) const;

    // Whether the fields are laid end to end from offset 0 and fill the record exactly.
    constexpr bool isContiguous() const {
        int next = 0;
        for (const FieldDef& f : fields) {
            if (f.offset != next || f.width < 2)
                return false;
            next += f.width;
        }
        return next == recordSize;
    }
};
