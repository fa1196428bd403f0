/*
 * Escapes control characters for one-line and JSON output, and prints the refusal and
 * archive-failure messages every command shares. escapeControls and jsonString both walk the text
 * one UTF-16 unit at a time and send control units through appendEscaped; jsonString also escapes
 * quotes and backslashes.
 */
#include "cli/CliText.h"

#include "archive/OutputFile.h"
#include "archive/StorageError.h"
#include "cli/Cli.h"

namespace {

// C0 (below 0x20), DEL (0x7F) and C1 (0x80–0x9F); surrogates and all other units pass through
// unchanged.
bool isControl(char16_t ch) {
    return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F);
}

void appendEscaped(QString& out, char16_t ch) {
    switch (ch) {
    case u'\n':
        out += QLatin1StringView("\\n");
        break;
    case u'\r':
        out += QLatin1StringView("\\r");
        break;
    case u'\t':
        out += QLatin1StringView("\\t");
        break;
    default:
        out += QStringLiteral("\\u%1").arg(static_cast<unsigned>(ch), 4, 16, QLatin1Char('0'));
    }
}

} // namespace

namespace CliText {

QString escapeControls(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        if (isControl(ch.unicode()))
            appendEscaped(out, ch.unicode());
        else
            out += ch;
    }
    return out;
}

QString jsonString(QStringView text) {
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar ch : text) {
        if (ch == u'"' || ch == u'\\') {
            out += QLatin1Char('\\');
            out += ch;
        } else if (isControl(ch.unicode())) {
            appendEscaped(out, ch.unicode());
        } else {
            out += ch;
        }
    }
    out += QLatin1Char('"');
    return out;
}

} // namespace CliText

bool refusedOutput(CliContext& context, const QString& path, const OutputFile::Kind& kind) {
    // A reason means the path is refused; no reason means the command may write there.
    const std::optional<QString> why = OutputFile::refusal(path, kind);
    if (why)
        context.err << "File di uscita rifiutato: " << *why << " Indicare un altro file.\n";
    return why.has_value();
}

int storageFailure(CliContext& context, const StorageError& error) {
    context.err << "Archivio non accessibile: " << error.message() << '\n';
    return CliExit::error;
}
