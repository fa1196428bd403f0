#include "archive/SummaryLines.h"

#include "archive/Cp1252.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Every byte as the sort compares it: a to z as their capitals, the rest as they are.
constexpr std::array<unsigned char, 256> sortBytes = [] {
    std::array<unsigned char, 256> table{};
    for (std::size_t b = 0; b < table.size(); ++b)
        table[b] = static_cast<unsigned char>(b >= 'a' && b <= 'z' ? b - ('a' - 'A') : b);
    return table;
}();

// Sorts rows eight bytes at a time: each pass orders the rows by eight bytes read as one number from
// the same depth of every line, then sorts each group that ties there by its next eight bytes. Lines
// of one list share long beginnings (the same vehicle type padded to its width, the same surname),
// which a comparison sort would compare again and again, reading far-apart lines each time.
class Sorter {
public:
    struct Entry {
        quint64 key; // eight bytes of the line from the depth being sorted, big-endian, 0 past its end
        qsizetype row;
    };

    Sorter(const QByteArray& bytes, const std::vector<qsizetype>& ends)
        : m_bytes(reinterpret_cast<const unsigned char*>(bytes.constData()))
        , m_ends(ends) {}

    qsizetype begin(qsizetype row) const { return row == 0 ? 0 : m_ends[static_cast<std::size_t>(row) - 1]; }
    qsizetype length(qsizetype row) const { return m_ends[static_cast<std::size_t>(row)] - begin(row); }

    void sort(Entry* first, Entry* last, qsizetype depth) const {
        if (last - first < 2)
            return;
        if (last - first <= 16) {
            std::sort(first, last, [&](const Entry& a, const Entry& b) { return less(a.row, b.row, depth); });
            return;
        }
        for (Entry* e = first; e != last; ++e)
            e->key = keyAt(e->row, depth);
        std::sort(first, last, [](const Entry& a, const Entry& b) {
            return a.key < b.key || (a.key == b.key && a.row < b.row);
        });
        for (Entry* group = first; group != last;) {
            Entry* end = group + 1;
            while (end != last && end->key == group->key)
                ++end;
            // Lines that end within these eight bytes are the beginning of every longer line of the
            // group: they come first, shortest first; the others go on to their next eight bytes.
            Entry* longer =
                std::stable_partition(group, end, [&](const Entry& e) { return length(e.row) <= depth + 8; });
            std::sort(group, longer, [&](const Entry& a, const Entry& b) {
                return length(a.row) < length(b.row) || (length(a.row) == length(b.row) && a.row < b.row);
            });
            sort(longer, end, depth + 8);
            group = end;
        }
    }

private:
    quint64 keyAt(qsizetype row, qsizetype depth) const {
        const unsigned char* p = m_bytes + begin(row) + depth;
        const qsizetype n = std::clamp<qsizetype>(length(row) - depth, 0, 8);
        quint64 key = 0;
        for (qsizetype i = 0; i < 8; ++i)
            key = (key << 8) | (i < n ? sortBytes[p[i]] : 0u);
        return key;
    }

    // The whole order, from `depth` on (every line compared is at least that long).
    bool less(qsizetype a, qsizetype b, qsizetype depth) const {
        const unsigned char* pa = m_bytes + begin(a) + depth;
        const unsigned char* pb = m_bytes + begin(b) + depth;
        const qsizetype la = length(a) - depth;
        const qsizetype lb = length(b) - depth;
        for (qsizetype i = 0, n = std::min(la, lb); i < n; ++i)
            if (sortBytes[pa[i]] != sortBytes[pb[i]])
                return sortBytes[pa[i]] < sortBytes[pb[i]];
        return la != lb ? la < lb : a < b;
    }

    const unsigned char* m_bytes;
    const std::vector<qsizetype>& m_ends;
};

} // namespace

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

void SummaryLines::sort() {
    const Sorter sorter(m_bytes, m_ends);
    std::vector<Sorter::Entry> order(m_ends.size());
    for (std::size_t row = 0; row < order.size(); ++row)
        order[row].row = static_cast<qsizetype>(row);
    sorter.sort(order.data(), order.data() + order.size(), 0);

    QByteArray bytes(m_bytes.size(), Qt::Uninitialized);
    std::vector<qsizetype> ends;
    ends.reserve(order.size());
    qsizetype at = 0;
    for (const Sorter::Entry& e : order) {
        const qsizetype length = sorter.length(e.row);
        std::memcpy(bytes.data() + at, m_bytes.constData() + sorter.begin(e.row),
                    static_cast<std::size_t>(length));
        at += length;
        ends.push_back(at);
    }
    m_bytes = std::move(bytes);
    m_ends = std::move(ends);
}
