#include "lists/ListFind.h"

#include "archive/Cp1252.h"
#include "archive/SummaryLines.h"
#include "archive/TextRules.h"
#include "lists/SummaryList.h"
#include "platform/Messages.h"

#include <exception>

namespace {

inline char16_t lowerAscii(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}

} // namespace

QString ListFind::emptyListMessage() {
    return QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
}

bool ListFind::contains(QStringView line, QStringView lowerWord) {
    const qsizetype n = lowerWord.size();
    if (n == 0)
        return true;
    if (n > line.size())
        return false;
    const char16_t* h = line.utf16();
    const char16_t* w = lowerWord.utf16();
    const char16_t first = w[0];
    const char16_t firstUpper =
        (first >= u'a' && first <= u'z') ? static_cast<char16_t>(first - (u'a' - u'A')) : first;
    const qsizetype last = line.size() - n;
    for (qsizetype i = 0; i <= last; ++i) {
        if (h[i] != first && h[i] != firstUpper)
            continue;
        qsizetype k = 1;
        while (k < n && lowerAscii(h[i + k]) == w[k])
            ++k;
        if (k == n)
            return true;
    }
    return false;
}

namespace {

// A new word is tried on every line from the first; the same word on every line after the selected
// one, round to the selected line itself, tried last.
template <class Contains>
qsizetype nextRow(qsizetype n, qsizetype selected, bool continuing, Contains&& contains) {
    const qsizetype start = continuing ? selected + 1 : 0;
    for (qsizetype step = 0; step < n; ++step) {
        const qsizetype row = (start + step) % n;
        if (contains(row))
            return row;
    }
    return -1;
}

} // namespace

qsizetype ListFind::next(const QStringList& lines, qsizetype selected, QStringView lowerWord,
                         bool continuing) {
    return nextRow(lines.size(), selected, continuing,
                   [&](qsizetype row) { return contains(lines.at(row), lowerWord); });
}

qsizetype ListFind::next(const SummaryLines& lines, qsizetype selected, QStringView lowerWord,
                         bool continuing) {
    // Every byte of a line decodes to one character and back, and A to Z fold alike in both, so a
    // byte match is a text match.
    const QByteArray word = Cp1252::encode(lowerWord);
    if (Cp1252::decode(word) != lowerWord)
        return -1;
    return nextRow(lines.size(), selected, continuing,
                   [&](qsizetype row) { return TextRules::containsFolded(lines.bytes(row), word); });
}

void ListFind::run(QWidget* window, SummaryList& list, const QString& word) {
    if (list.count() == 0) {
        Messages::show(window, MessageKind::Plain, emptyListMessage());
        return;
    }
    try {
        if (list.selectedRow() < 0)
            list.selectRow(0);
        const QString lower = TextRules::lower(word);
        const qsizetype found = next(list.summaryLines(), list.selectedRow(), lower, lower == m_previous);
        if (found >= 0)
            list.selectRow(found);
        m_previous = lower;
    } catch (const std::exception&) {
        // A find that cannot finish changes nothing more and says nothing.
    }
}
