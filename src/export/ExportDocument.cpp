#include "export/ExportDocument.h"

#include "archive/AtomicFile.h"
#include "archive/Cp1252.h"
#include "platform/ProgramFolder.h"

#include <array>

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

// What each byte of a cell becomes when it is not itself: HTML's special characters as references,
// so that a "<" in a note is text and not markup; line breaks as cellBreak; any other control
// character as a blank.
enum Class : unsigned char { Plain, Special };
constexpr std::array<Class, 256> classes = [] {
    std::array<Class, 256> c{};
    for (int b = 0; b < 32; ++b)
        c[static_cast<std::size_t>(b)] = Special;
    for (unsigned char b : {'&', '<', '>', '"', '\''})
        c[b] = Special;
    return c;
}();

void appendEscaped(QByteArray& out, QByteArrayView text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        const char* run = p;
        while (p < end && classes[static_cast<unsigned char>(*p)] == Plain)
            ++p;
        out.append(run, p - run);
        if (p == end)
            break;
        switch (*p) {
        case '&':
            out.append("&amp;");
            break;
        case '<':
            out.append("&lt;");
            break;
        case '>':
            out.append("&gt;");
            break;
        case '"':
            out.append("&quot;");
            break;
        case '\'':
            out.append("&#39;");
            break;
        case '\r':
            out.append(cellBreak);
            if (p + 1 < end && p[1] == '\n')
                ++p; // CR LF is one break
            break;
        case '\n':
            out.append(cellBreak);
            break;
        default:
            out.append(' ');
        }
        ++p;
    }
}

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
    qsizetype textBytes = 0;
    for (qsizetype row = 0; row < rows; ++row)
        for (int column = 1; column < columns; ++column)
            textBytes += table.bytes(row, column).size();
    QByteArray out;
    // One buffer sized once: the markup is known, and escaping rarely adds more than a little.
    out.reserve(head.size() + options.size() + tail.size() + 4096 + textBytes + textBytes / 16 +
                rows *
                    (rowStart.size() + rowEnd.size() + (columns - 1) * (textCell.size() + cellEnd.size())));

    out.append(head);
    appendEscaped(out, Cp1252::encode(QString::fromUtf8(sheet.worksheet)));
    out.append(options);
    out.append(rowStart);
    for (const ExportColumn& column : sheet.columns) {
        out.append(headerCell);
        out.append(QByteArray::number(column.fileWidth));
        out.append('>');
        appendEscaped(out, Cp1252::encode(QString::fromUtf8(column.fileHeader)));
        out.append(cellEnd);
    }
    out.append(rowEnd);
    for (qsizetype row = 0; row < rows; ++row) {
        out.append(rowStart);
        for (int column = 1; column < columns; ++column) {
            const QByteArrayView text = table.bytes(row, column);
            out.append(looksNumeric(text) ? textCell : dataCell);
            appendEscaped(out, text);
            out.append(cellEnd);
        }
        out.append(rowEnd);
    }
    out.append(tail);
    return out;
}

void write(const ExportTable& table, const QString& path) {
    AtomicFile::write(path, build(table));
}

QString pathIn(const ExportSheet& sheet, const QString& folder) {
    return ProgramFolder::file(QString::fromLatin1(sheet.fileName), folder);
}

} // namespace ExportDocument
