/*
 * Implements the trims, the ASCII-only case changes and a case-folding substring search over
 * bytes. Both trims walk inward from each end past codes up to 32 and return a slice, so text that
 * is all blanks yields an empty view.
 */
#include "archive/TextRules.h"

#include <algorithm>
#include <cstring>

namespace TextRules {

QString trim(QStringView text) {
    return trimView(text).toString();
}

QStringView trimView(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 32)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 32)
        --end;
    return text.sliced(begin, end - begin);
}

QByteArrayView trim(QByteArrayView bytes) {
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && static_cast<unsigned char>(bytes[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(bytes[end - 1]) <= 32)
        --end;
    return bytes.sliced(begin, end - begin);
}

QString upper(QStringView text) {
    QString out = text.toString();
    for (QChar& c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - ('a' - 'A'));
    return out;
}

QString lower(QStringView text) {
    QString out = text.toString();
    for (QChar& c : out)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return out;
}

// Only the first byte is searched for, in both its cases, with memchr; at each candidate the rest
// is compared with lowerByte against the lower-cased needle.
bool containsFolded(QByteArrayView haystack, QByteArrayView needle) {
    const qsizetype n = needle.size();
    if (n == 0)
        return true;
    if (n > haystack.size())
        return false;
    const char* h = haystack.data();
    // With a 10-byte haystack and a 3-byte needle, starts 0 to 7 are possible, so end is h + 8 and
    // no comparison reads past the haystack.
    const char* const end = h + (haystack.size() - n) + 1; // one past the last possible start
    const char first = needle[0];
    // Because the needle is lower-cased, first is the lower case; for a byte that is not a letter
    // both cases are the same and only one search runs.
    const char firstUpper = (first >= 'a' && first <= 'z') ? static_cast<char>(first - ('a' - 'A')) : first;
    // The next occurrence of each case of the first byte, looked up again only once passed, so the
    // scan stays linear however the two cases interleave.
    auto next = [end](const char* from, char c) {
        return static_cast<const char*>(std::memchr(from, c, static_cast<size_t>(end - from)));
    };
    const char* lowerAt = next(h, first);
    const char* upperAt = firstUpper == first ? nullptr : next(h, firstUpper);
    while (lowerAt || upperAt) {
        // The nearer of the two candidates is tried first, so occurrences are checked in haystack
        // order.
        const char* p = !lowerAt ? upperAt : (!upperAt ? lowerAt : std::min(lowerAt, upperAt));
        qsizetype k = 1;
        while (k < n && lowerByte(p[k]) == needle[k])
            ++k;
        if (k == n)
            return true;
        // Only the candidate just tried is moved on; the other stays valid because it lies further
        // ahead.
        if (p == lowerAt)
            lowerAt = p + 1 < end ? next(p + 1, first) : nullptr;
        else
            upperAt = p + 1 < end ? next(p + 1, firstUpper) : nullptr;
    }
    return false;
}

} // namespace TextRules
