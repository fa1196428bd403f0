#include "archive/SummaryLines.h"

#include "archive/Cp1252.h"

#include <algorithm>
#include <cstring>

SummaryLines::SummaryLines(const QStringList& texts) {
    for (const QString& text : texts)
        append(Cp1252::encode(text));
}

QByteArrayView SummaryLines::bytes(qsizetype row) const {
    const auto r = static_cast<std::size_t>(row);
    const qsizetype begin = r == 0 ? 0 : m_ends[r - 1];
    return QByteArrayView(m_bytes.constData() + begin, m_ends[r] - begin);
}

QString SummaryLines::text(qsizetype row) const {
    return Cp1252::decode(bytes(row));
}

QStringList SummaryLines::texts() const {
    QStringList out;
    out.reserve(size());
    for (qsizetype row = 0; row < size(); ++row)
        out.append(text(row));
    return out;
}

void SummaryLines::reserve(qsizetype lines, qsizetype bytes) {
    m_ends.reserve(static_cast<std::size_t>(lines));
    m_bytes.reserve(bytes);
}

char* SummaryLines::appendUninitialized(qsizetype length) {
    const qsizetype begin = m_bytes.size();
    // QByteArray grows geometrically, so appending line after line stays linear.
    m_bytes.resize(begin + length);
    m_ends.push_back(begin + length);
    m_longest = std::max(m_longest, length);
    return m_bytes.data() + begin;
}

void SummaryLines::append(QByteArrayView line) {
    if (!line.isEmpty())
        std::memcpy(appendUninitialized(line.size()), line.data(), static_cast<std::size_t>(line.size()));
    else
        appendUninitialized(0);
}

void SummaryLines::clear() {
    m_bytes.clear();
    m_ends.clear();
    m_longest = 0;
}
