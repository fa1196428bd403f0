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

// Sorts rows sixteen bytes at a time: each pass orders the rows by sixteen bytes read as two numbers
// from the same depth of every line, then sorts each group that ties there by its next sixteen bytes.
// Lines of one list share long beginnings (the same vehicle type padded to its width, the same
// surname), which a comparison sort would compare again and again, reading far-apart lines each time;
// here each pass reads each line once.
class Sorter {
public:
    static constexpr qsizetype step = 16;

    struct Entry {
        // The line's bytes from the depth being sorted, big-endian, 0 past its end.
        quint64 high;
        quint64 low;
        qsizetype begin;
        qsizetype length;
        qsizetype row;
    };

    explicit Sorter(const QByteArray& bytes)
        : m_bytes(reinterpret_cast<const unsigned char*>(bytes.constData())) {}

    void sort(Entry* first, Entry* last, qsizetype depth) const {
        if (last - first < 2)
            return;
        if (last - first <= 16) {
            std::sort(first, last, [&](const Entry& a, const Entry& b) { return less(a, b, depth); });
            return;
        }
        for (Entry* e = first; e != last; ++e) {
            e->high = word(*e, depth);
            e->low = word(*e, depth + 8);
        }
        // The padding of a column often ties every line of a group: nothing to sort then.
        const auto byKey = [](const Entry& a, const Entry& b) {
            return a.high != b.high ? a.high < b.high : a.low != b.low ? a.low < b.low : a.row < b.row;
        };
        if (!std::is_sorted(first, last, byKey))
            std::sort(first, last, byKey);
        for (Entry* group = first; group != last;) {
            Entry* end = group + 1;
            while (end != last && end->high == group->high && end->low == group->low)
                ++end;
            // Lines that end within these bytes are the beginning of every longer line of the group:
            // they come first, shortest first; the others go on to their next bytes.
            Entry* longer =
                std::stable_partition(group, end, [&](const Entry& e) { return e.length <= depth + step; });
            std::sort(group, longer, [](const Entry& a, const Entry& b) {
                return a.length != b.length ? a.length < b.length : a.row < b.row;
            });
            sort(longer, end, depth + step);
            group = end;
        }
    }

private:
    quint64 word(const Entry& e, qsizetype depth) const {
        const unsigned char* p = m_bytes + e.begin + depth;
        const qsizetype n = std::clamp<qsizetype>(e.length - depth, 0, 8);
        quint64 key = 0;
        for (qsizetype i = 0; i < 8; ++i)
            key = (key << 8) | (i < n ? sortBytes[p[i]] : 0u);
        return key;
    }

    // The whole order, from `depth` on (every line compared is at least that long).
    bool less(const Entry& a, const Entry& b, qsizetype depth) const {
        const unsigned char* pa = m_bytes + a.begin + depth;
        const unsigned char* pb = m_bytes + b.begin + depth;
        for (qsizetype i = 0, n = std::min(a.length, b.length) - depth; i < n; ++i)
            if (sortBytes[pa[i]] != sortBytes[pb[i]])
                return sortBytes[pa[i]] < sortBytes[pb[i]];
        return a.length != b.length ? a.length < b.length : a.row < b.row;
    }

    const unsigned char* m_bytes;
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
    const Sorter sorter(m_bytes);
    std::vector<Sorter::Entry> order(m_ends.size());
    for (std::size_t row = 0; row < order.size(); ++row) {
        const qsizetype begin = row == 0 ? 0 : m_ends[row - 1];
        order[row] = {0, 0, begin, m_ends[row] - begin, static_cast<qsizetype>(row)};
    }
    sorter.sort(order.data(), order.data() + order.size(), 0);

    QByteArray bytes(m_bytes.size(), Qt::Uninitialized);
    qsizetype at = 0;
    for (std::size_t row = 0; row < order.size(); ++row) {
        const Sorter::Entry& e = order[row];
        std::memcpy(bytes.data() + at, m_bytes.constData() + e.begin, static_cast<std::size_t>(e.length));
        at += e.length;
        m_ends[row] = at;
    }
    m_bytes = std::move(bytes);
}
