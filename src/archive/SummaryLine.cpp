/*
 * Turns a record into its fixed-width list line. The constructor checks each column's fields and
 * width against the layout, keeps the captions as Windows-1252 bytes and sums the fixed part of
 * every line's length. write() then measures each column's trimmed text, asks its caller's room
 * callback for exactly that many bytes and fills them in one pass, so build, appendTo and
 * buildBytes differ only in where the bytes land. prefetch touches the same fields ahead of a
 * scan, and same() compares lines trimmed.
 */
#include "archive/SummaryLine.h"

#include "archive/Cp1252.h"
#include "archive/FieldCodec.h"
#include "archive/StorageError.h"
#include "archive/SummaryLines.h"
#include "archive/TextRules.h"

#include <QVarLengthArray>
#include <algorithm>

#if defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
#include <xmmintrin.h>
#endif

SummaryLine::SummaryLine(const Layout& layout, std::initializer_list<Column> columns)
    : m_layout(&layout)
    , m_columns(columns) {
    const auto isField = [&layout](int field) {
        return field >= 0 && field < static_cast<int>(layout.fields.size());
    };
    for (const Column& c : m_columns) {
        if (!isField(c.field) || (c.then != -1 && !isField(c.then)) || c.width < 0)
            throw StorageError("bad summary column " + std::to_string(c.field) + " of " + layout.fileName);
        // Lines are kept as bytes: a caption must survive the code page unchanged.
        m_captions.push_back(Cp1252::encode(c.caption));
        // A caption with a character the code page lacks does not decode back to itself, so the
        // line is refused here instead of printing a changed caption.
        if (Cp1252::decode(m_captions.back()) != c.caption)
            throw StorageError(std::string("summary caption outside Windows-1252 in ") + layout.fileName);
        // A whole column (width 0) adds only its caption here: "Scheda n. " with width 10 adds 20,
        // "  € " with width 0 adds 4.
        m_fixedLength += c.caption.size() + c.width;
    }
}

template <class Room> void SummaryLine::write(const char* record, Room&& room) const {
    // A search builds a line for every record it lists, and opening a line builds one for every
    // record of the archive: the bytes are copied once, straight into their final place.
    struct Text {
        QByteArrayView first;
        QByteArrayView second; // after one blank, for a column of two fields
        qsizetype size;        // what the column shows of the two, cut to its width
    };
    const auto trimmed = [this, record](int field) {
        return TextRules::trim(FieldCodec::stored(record, m_layout->fields[static_cast<std::size_t>(field)],
                                                  m_layout->encoding));
    };
    QVarLengthArray<Text, 16> texts;
    qsizetype length = m_fixedLength;
    for (const Column& c : m_columns) {
        Text text{trimmed(c.field), {}, 0};
        text.size = text.first.size();
        if (c.then != -1) {
            text.second = trimmed(c.then);
            text.size += 1 + text.second.size();
        }
        // A fixed column is cut to its width and is already counted in m_fixedLength; only a whole
        // column's text lengthens the line.
        if (c.width > 0)
            text.size = std::min<qsizetype>(text.size, c.width);
        else
            length += text.size;
        texts.append(text);
    }
    char* out = room(length);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        const QByteArray& caption = m_captions[k];
        const Text& text = texts[i];
        out = std::copy(caption.cbegin(), caption.cend(), out);
        // With "Rossi" and "Mario" the size is 11; cut to width 8, first is 5 and second is
        // 8-5-1=2, giving "Rossi Ma"; at width 6 second is 0, leaving "Rossi "; at width 5 second
        // is -1, so no blank is written.
        const qsizetype first = std::min(text.size, text.first.size());
        out = std::copy_n(text.first.begin(), first, out);
        if (const qsizetype second = text.size - first - 1; second >= 0) {
            *out++ = ' ';
            out = std::copy_n(text.second.begin(), second, out);
        }
        // For a whole column the width is 0, so the difference is never positive and nothing is
        // padded.
        if (const qsizetype pad = m_columns[k].width - text.size; pad > 0)
            out = std::fill_n(out, pad, ' ');
    }
}

void SummaryLine::appendTo(const char* record, SummaryLines& into) const {
    // The room is carved at the end of the list's shared buffer, so the line is written in place
    // without a temporary.
    write(record, [&into](qsizetype length) { return into.appendUninitialized(length); });
}

void SummaryLine::buildBytes(const char* record, QByteArray& into) const {
    write(record, [&into](qsizetype length) {
        into.resize(length);
        return into.data();
    });
}

QString SummaryLine::build(const char* record) const {
    // Lines up to 512 bytes are built on the stack; longer ones make the array allocate.
    QVarLengthArray<char, 512> bytes;
    write(record, [&bytes](qsizetype length) {
        bytes.resize(length);
        return bytes.data();
    });
    return Cp1252::decode(QByteArrayView(bytes.data(), bytes.size()));
}

void SummaryLine::prefetch(const char* record) const {
    // Only the cache line holding each field's first byte is requested; a hint, with no effect on
    // results.
    const auto fetch = [this, record](int field) {
        const char* bytes = record + m_layout->fields[static_cast<std::size_t>(field)].offset;
#if defined(__GNUC__) || defined(__clang__)
        __builtin_prefetch(bytes);
#elif defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
        _mm_prefetch(bytes, _MM_HINT_T0);
#else
        (void)bytes;
#endif
    };
    for (const Column& c : m_columns) {
        fetch(c.field);
        if (c.then != -1)
            fetch(c.then);
    }
}

bool SummaryLine::same(QStringView a, QStringView b) {
    return TextRules::trimView(a) == TextRules::trimView(b);
}

bool SummaryLine::same(QByteArrayView a, QByteArrayView b) {
    return TextRules::trim(a) == TextRules::trim(b);
}
