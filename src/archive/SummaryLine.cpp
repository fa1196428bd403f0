#include "archive/SummaryLine.h"

#include "archive/Cp1252.h"
#include "archive/FieldCodec.h"
#include "archive/StorageError.h"
#include "archive/TextRules.h"

#include <QVarLengthArray>
#include <algorithm>

#if defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
#include <xmmintrin.h>
#endif

SummaryLine::SummaryLine(const Layout& layout, std::initializer_list<Column> columns)
    : m_layout(&layout)
    , m_columns(columns) {
    for (const Column& c : m_columns) {
        if (c.field < 0 || c.field >= static_cast<int>(layout.fields.size()) || c.width < 0)
            throw StorageError("bad summary column " + std::to_string(c.field) + " of " + layout.fileName);
        m_fixedLength += c.caption.size() + c.width;
    }
}

QString SummaryLine::build(const char* record) const {
    // A search builds a line for every record it lists, and opening a line builds one for every
    // record of the archive: the line is written straight into its final string.
    QVarLengthArray<QByteArrayView, 16> texts;
    qsizetype length = m_fixedLength;
    for (const Column& c : m_columns) {
        const FieldDef& field = m_layout->fields[static_cast<std::size_t>(c.field)];
        QByteArrayView text = TextRules::trim(FieldCodec::stored(record, field, m_layout->encoding));
        if (c.width > 0)
            text = text.first(std::min<qsizetype>(text.size(), c.width));
        else
            length += text.size();
        texts.append(text);
    }
    QString line(length, Qt::Uninitialized);
    QChar* out = line.data();
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const Column& c = m_columns[static_cast<std::size_t>(i)];
        out = std::copy(c.caption.cbegin(), c.caption.cend(), out);
        for (const char byte : texts[i])
            *out++ = QChar(Cp1252::decodeByte(static_cast<unsigned char>(byte)));
        for (qsizetype pad = texts[i].size(); pad < c.width; ++pad)
            *out++ = QLatin1Char(' ');
    }
    return line;
}

void SummaryLine::prefetch(const char* record) const {
    for (const Column& c : m_columns) {
        const char* field = record + m_layout->fields[static_cast<std::size_t>(c.field)].offset;
#if defined(__GNUC__) || defined(__clang__)
        __builtin_prefetch(field);
#elif defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
        _mm_prefetch(field, _MM_HINT_T0);
#else
        (void)field;
#endif
    }
}

bool SummaryLine::same(QStringView a, QStringView b) {
    return TextRules::trimView(a) == TextRules::trimView(b);
}
