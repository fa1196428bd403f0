#pragma once

#include "archive/Layout.h"

#include <QByteArray>
#include <QString>
#include <optional>

// A record buffer of one archive: R bytes, read and written whole. Writing a field changes only
// its meaningful bytes, so the undefined tails carry over from whatever the buffer held before,
// exactly as the archives written so far expect.
class Record {
public:
    explicit Record(const Layout& layout);

    const Layout& layout() const { return *m_layout; }

    QString text(int field) const;
    void setText(int field, QStringView text);

    std::optional<bool> flag(int field) const;
    void setFlag(int field, bool value);

    // The field by name; throws StorageError for a name the layout lacks.
    int fieldIndex(QStringView name) const;

    char* data() { return m_bytes.data(); }
    const char* data() const { return m_bytes.constData(); }
    const QByteArray& bytes() const { return m_bytes; }

private:
    const Layout* m_layout;
    QByteArray m_bytes;
};
