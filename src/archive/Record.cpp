/*
 * Wraps one record's bytes together with its layout. Each field read or write is passed to
 * FieldCodec with that field's definition and the layout's encoding, and field names are turned
 * into positions.
 */
#include "archive/Record.h"

#include "archive/FieldCodec.h"
#include "archive/StorageError.h"

// The buffer starts as recordSize zero bytes.
Record::Record(const Layout& layout)
    : m_layout(&layout)
    , m_bytes(layout.recordSize, '\0') {}

// The field must be a valid index into the layout's fields; fieldIndex gives one by name.
QString Record::text(int field) const {
    return FieldCodec::read(data(), m_layout->fields[field], m_layout->encoding);
}

void Record::setText(int field, QStringView text) {
    FieldCodec::write(data(), m_layout->fields[field], m_layout->encoding, text);
}

std::optional<bool> Record::flag(int field) const {
    return FieldCodec::readFlag(data(), m_layout->fields[field], m_layout->encoding);
}

void Record::setFlag(int field, bool value) {
    FieldCodec::writeFlag(data(), m_layout->fields[field], m_layout->encoding, value);
}

int Record::fieldIndex(QStringView name) const {
    const int index = m_layout->indexOf(name);
    // The error message names the archive by its key.
    if (index < 0)
        throw StorageError("unknown field " + name.toString().toStdString() + " in " + m_layout->key);
    return index;
}
