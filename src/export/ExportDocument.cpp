#include "export/ExportDocument.h"

#include "archive/AtomicFile.h"
#include "archive/Cp1252.h"
#include "platform/ProgramFolder.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr QByteArrayView head =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
    "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>";
constexpr QByteArrayView options =
    "</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]-->"
    "</head><body><table x:str>";
constexpr QByteArrayView headerCell = "<td style=\"text-align: left; font-weight: bold;\" width=";
constexpr QByteArrayView dataCell = "<td style=\"text-align: left;\">";
// The same cell marked as text for spreadsheet programs that ignore the table's x:str: without it
// they read "00184" as 184, a card number as a rounded float, "01/02/1960" as a date of their own.
constexpr QByteArrayView textCell = "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">";
constexpr QByteArrayView cellEnd = "</td>";
constexpr QByteArrayView rowStart = "<tr>";
constexpr QByteArrayView rowEnd = "</tr>";
constexpr QByteArrayView tail = "</table></body></html>";
// A line break inside a cell: the document stays one line and the spreadsheet keeps the text in
// one cell on several lines.
constexpr QByteArrayView cellBreak = "<br style=\"mso-data-placement:same-cell;\">";

// The bytes of a cell that are not written as they are (see Writer::putEscaped).
enum Class : unsigned char { Plain, Special };
constexpr std::array<Class, 256> classes = [] {
    std::array<Class, 256> c{};
    for (int b = 0; b < 32; ++b)
        c[static_cast<std::size_t>(b)] = Special;
    for (unsigned char b : {'&', '<', '>', '"', '\''})
        c[b] = Special;
    return c;
}();

// The longest piece one byte of a cell can become.
constexpr qsizetype widestEscape = cellBreak.size();

// Writes into one buffer through a plain pointer: the document is a hundred megabytes of small
// pieces, and QByteArray::append's checks for each piece cost more than the copying.
class Writer {
public:
    explicit Writer(qsizetype expected) {
        m_out.resize(expected);
        m_at = m_out.data();
        m_end = m_at + m_out.size();
    }

    // Room for `n` more bytes before the next put()s.
    void reserve(qsizetype n) {
        if (m_end - m_at < n)
            grow(n);
    }
    void put(QByteArrayView bytes) {
        std::memcpy(m_at, bytes.data(), static_cast<std::size_t>(bytes.size()));
        m_at += bytes.size();
    }
    void put(char c) { *m_at++ = c; }
    void append(QByteArrayView bytes) {
        reserve(bytes.size());
        put(bytes);
    }

    // A cell's text with HTML's special characters as references, so that a "<" in a note is text
    // and not markup; line breaks as cellBreak; any other control character as a blank.
    void putEscaped(QByteArrayView text) {
        const char* p = text.data();
        const char* const end = p + text.size();
        while (p < end) {
            const char* run = p;
            while (p < end && classes[static_cast<unsigned char>(*p)] == Plain)
                ++p;
            put(QByteArrayView(run, p - run));
            if (p == end)
                break;
            switch (*p) {
            case '&':
                put("&amp;");
                break;
            case '<':
                put("&lt;");
                break;
            case '>':
                put("&gt;");
                break;
            case '"':
                put("&quot;");
                break;
            case '\'':
                put("&#39;");
                break;
            case '\r':
                put(cellBreak);
                if (p + 1 < end && p[1] == '\n')
                    ++p; // CR LF is one break
                break;
            case '\n':
                put(cellBreak);
                break;
            default:
                put(' ');
            }
            ++p;
        }
    }

    QByteArray take() {
        m_out.resize(m_at - m_out.constData());
        return std::move(m_out);
    }

private:
    void grow(qsizetype n) {
        const qsizetype used = m_at - m_out.data();
        m_out.resize(std::max(m_out.size() * 2, used + n));
        m_at = m_out.data() + used;
        m_end = m_out.data() + m_out.size();
    }

    QByteArray m_out;
    char* m_at;
    char* m_end;
};

// Whether a spreadsheet program could take the text for a number or a date: it starts like one.
bool looksNumeric(QByteArrayView text) {
    if (text.isEmpty())
        return false;
    const char c = text.front();
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == ',' || c == '(' || c == '\x80';
}

} // namespace

namespace ExportDocument {

QByteArray build(const ExportTable& table) {
    const ExportSheet& sheet = table.sheet();
    const qsizetype rows = table.rowCount();
    const int columns = table.columnCount();
    const qsizetype cellMarkup = textCell.size() + cellEnd.size();
    const qsizetype rowMarkup = rowStart.size() + rowEnd.size() + (columns - 1) * cellMarkup;
    // Sized once from the table, with a little room for escapes; the writer grows if that is short.
    Writer out(head.size() + options.size() + tail.size() + 4096 + rows * rowMarkup + table.storedBytes() +
               table.storedBytes() / 16);

    const auto escaped = [&out](const char* utf8) {
        const QByteArray text = Cp1252::encode(QString::fromUtf8(utf8));
        out.reserve(text.size() * widestEscape);
        out.putEscaped(text);
    };
    out.append(head);
    escaped(sheet.worksheet);
    out.append(options);
    out.append(rowStart);
    for (const ExportColumn& column : sheet.columns) {
        out.append(headerCell);
        out.append(QByteArray::number(column.fileWidth));
        out.append(">");
        escaped(column.fileHeader);
        out.append(cellEnd);
    }
    out.append(rowEnd);
    for (qsizetype row = 0; row < rows; ++row) {
        out.append(rowStart);
        for (int column = 1; column < columns; ++column) {
            const QByteArrayView text = table.bytes(row, column);
            out.reserve(cellMarkup + text.size() * widestEscape);
            // Two calls, not one with either: each copies a known length, with no call to memcpy.
            if (looksNumeric(text))
                out.put(textCell);
            else
                out.put(dataCell);
            out.putEscaped(text);
            out.put(cellEnd);
        }
        out.append(rowEnd);
    }
    out.append(tail);
    return out.take();
}

void write(const ExportTable& table, const QString& path) {
    AtomicFile::write(path, build(table));
}

QString pathIn(const ExportSheet& sheet, const QString& folder) {
    return ProgramFolder::file(QString::fromLatin1(sheet.fileName), folder);
}

} // namespace ExportDocument
