#include "archive/RecordFilter.h"

#include "archive/Cp1252.h"
#include "archive/FieldCodec.h"
#include "archive/StorageError.h"
#include "archive/TextRules.h"

#include <algorithm>
#include <optional>

#if defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
#include <xmmintrin.h>
#endif

namespace {

// The key's bytes with A to Z lower-cased, or nothing when a character has no byte in the code page.
std::optional<QByteArray> foldedBytes(QStringView text) {
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char byte = Cp1252::encodeChar(c.unicode());
        if (byte == Cp1252::replacement && c != QLatin1Char(Cp1252::replacement))
            return std::nullopt;
        out.append(TextRules::lowerByte(byte));
    }
    return out;
}

inline void prefetch(const char* address) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#elif defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
    _mm_prefetch(address, _MM_HINT_T0);
#else
    (void)address;
#endif
}

} // namespace

RecordFilter::RecordFilter(const Layout& layout)
    : m_layout(&layout) {}

void RecordFilter::add(int field, QStringView text) {
    if (field < 0 || field >= static_cast<int>(m_layout->fields.size()))
        throw StorageError("no field " + std::to_string(field) + " in " + m_layout->fileName);
    if (TextRules::trim(text).isEmpty())
        return;
    const FieldDef& def = m_layout->fields[static_cast<std::size_t>(field)];
    std::optional<QByteArray> needle = foldedBytes(text);
    if (!needle)
        m_unmatchable = true;
    Condition condition{&def, needle.value_or(QByteArray())};
    // Narrow fields first: they are the cheapest to test and the order of an AND changes nothing.
    const auto at = std::upper_bound(
        m_conditions.begin(), m_conditions.end(), condition,
        [](const Condition& a, const Condition& b) { return a.field->width < b.field->width; });
    m_conditions.insert(at, std::move(condition));
}

bool RecordFilter::matches(const char* record) const {
    if (m_unmatchable)
        return false;
    const FieldEncoding encoding = m_layout->encoding;
    for (const Condition& c : m_conditions) {
        if (!TextRules::containsFolded(FieldCodec::stored(record, *c.field, encoding), c.needle))
            return false;
    }
    return true;
}

void RecordFilter::scanMatches(ArchiveFile& file,
                               const std::function<void(const char*, qint64)>& visit) const {
    if (&file.layout() != m_layout)
        throw StorageError(std::string("filter for ") + m_layout->fileName + " used on " +
                           file.layout().fileName);
    const qint64 size = m_layout->recordSize;
    // Records lie thousands of bytes apart, too far for the processor to guess the next one: ask for
    // the first field tested a few records ahead, so its memory arrives while this record is tested.
    const qint64 ahead = m_conditions.empty() ? 0 : 8;
    const int firstOffset = m_conditions.empty() ? 0 : m_conditions.front().field->offset;
    file.scan([&](const char* records, qint64 firstPosition, qint64 n) {
        for (qint64 i = 0; i < n; ++i) {
            const char* record = records + i * size;
            if (i + ahead < n)
                prefetch(record + ahead * size + firstOffset);
            if (matches(record))
                visit(record, firstPosition + i);
        }
    });
}

std::vector<qint64> RecordFilter::positionsIn(ArchiveFile& file) const {
    std::vector<qint64> positions;
    forEachMatch(file, [&](const char*, qint64 position) { positions.push_back(position); });
    return positions;
}
