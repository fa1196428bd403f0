// Lays out the user manual Guida.pdf from the program's help pages: a title page with the contents,
// then one chapter per help page. Run at build time; the output path is the only argument.

#include "app/Maker.h"
#include "ui/HelpPages.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextStream>

namespace {

const QString navy = QStringLiteral("#0B2E5C");
const QString amber = QStringLiteral("#F29E1F");

// Builds one chapter. The heading's page-break-before starts each chapter on a fresh page, and the
// body is cut into paragraphs at every CRLF CRLF blank line. Text is HTML-escaped so that
// characters such as < or & print as written.
QString chapterHtml(int number, const HelpPage& page) {
    // The int forces chained calls: navy fills %1, number fills %2, then title and amber fill %3
    // and %4 in one pass, so a title holding "%4" is not substituted again.
    QString html = QStringLiteral("<h1 style=\"page-break-before: always; color: %1;\">%2. %3</h1>"
                                  "<hr style=\"color: %4;\"/>")
                       .arg(navy)
                       .arg(number)
                       .arg(page.title.toHtmlEscaped(), amber);
    for (const QString& paragraph : page.body.split(QStringLiteral("\r\n\r\n")))
        html += QStringLiteral("<p align=\"justify\">%1</p>").arg(paragraph.toHtmlEscaped());
    return html;
}

// Both loops walk manualOrder with a counter from 1, so contents entry n names chapter n; the
// first chapter's page break ends the title page.
QString manualHtml() {
    QString html =
        QStringLiteral("<html><head><style>"
                       "body { font-family: 'Liberation Serif'; font-size: 11.5pt; }"
                       "h1 { font-family: 'Liberation Sans'; font-size: 20pt; margin-bottom: 4pt; }"
                       "p { margin-top: 0pt; margin-bottom: 9pt; line-height: 135%; }"
                       "</style></head><body>");
    const QString spacer = QStringLiteral("<p style=\"font-size: 36pt; margin: 0;\">&nbsp;</p>");
    html += spacer + spacer;
    // The one-cell table that follows is empty with padding 2 and draws a thin amber bar under the
    // navy block.
    html +=
        QStringLiteral("<table width=\"100%\" cellpadding=\"24\" bgcolor=\"%1\"><tr><td>"
                       "<p style=\"font-family: 'Liberation Sans'; font-size: 40pt; font-weight: bold; "
                       "color: white; margin: 0;\">Torvale</p>"
                       "<p style=\"font-family: 'Liberation Sans'; font-size: 16pt; color: #CFDDEE; "
                       "margin: 0;\">Gestione della carrozzeria: clienti, automezzi e schede di "
                       "intervento</p></td></tr></table>"
                       "<table width=\"100%\" cellpadding=\"2\" bgcolor=\"%2\"><tr><td></td></tr></table>")
            .arg(navy, amber);
    html += spacer;
    // Markers are replaced by number, not by position: navy fills %1 in the contents heading and
    // spacer fills the earlier %2.
    html += QStringLiteral("<p style=\"font-family: 'Liberation Sans'; font-size: 22pt;\">"
                           "Guida all'utilizzo del software</p>"
                           "<p style=\"font-size: 13pt; color: #555F6B;\">Manuale dell'utente</p>"
                           "%2<p style=\"font-family: 'Liberation Sans'; font-size: 15pt; font-weight: bold; "
                           "color: %1;\">Indice</p>")
                .arg(navy, spacer);
    int number = 1;
    for (HelpTopic topic : HelpPages::manualOrder)
        html += QStringLiteral("<p style=\"font-size: 12.5pt; margin-bottom: 4pt;\">%1. %2</p>")
                    .arg(number++)
                    .arg(HelpPages::page(topic).title.toHtmlEscaped());
    html += spacer + spacer;
    html += QStringLiteral("<p style=\"color: #555F6B;\">%1 &mdash; %2</p>")
                .arg(Maker::name().toHtmlEscaped(), Maker::site().toHtmlEscaped());
    number = 1;
    for (HelpTopic topic : HelpPages::manualOrder)
        html += chapterHtml(number++, HelpPages::page(topic));
    html += QStringLiteral("</body></html>");
    return html;
}

} // namespace

int main(int argc, char* argv[]) {
    // Defaults to the offscreen platform so the tool runs without a display; a value the caller
    // has already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "uso: torvale-guida <Guida.pdf>\n";
        return 2;
    }

    QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
    writer.setTitle(QStringLiteral("Torvale - Guida all'utilizzo del software"));
    writer.setCreator(QStringLiteral("Torvale"));
    // Every pixel value below, page and footer included, is a device pixel at 300 dpi.
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter));

    QPainter painter(&writer);
    if (!painter.isActive()) {
        QTextStream(stderr) << "impossibile scrivere " << argv[1] << "\n";
        return 1;
    }
    // A4 less 20 mm on each side is 170 mm, about 2008 pixels wide.
    const QRect page = writer.pageLayout().paintRectPixels(writer.resolution());
    const int footer = writer.resolution() * 12 / 25; // about 12 mm
    const QRectF body(0, 0, page.width(), page.height() - footer);

    QTextDocument document;
    // Uses the writer's metrics, so point sizes and page breaks match the 300 dpi output rather
    // than the screen.
    document.documentLayout()->setPaintDevice(&writer);
    document.setDefaultFont(QFont(QStringLiteral("Liberation Serif"), 11));
    // Paginates into body-high pages, keeping the footer strip free; pageCount depends on it.
    document.setPageSize(body.size());
    document.setHtml(manualHtml());

    QFont footerFont(QStringLiteral("Liberation Sans"), 8);
    const int pages = document.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            writer.newPage();
        painter.save();
        // The document is one tall layout. Shifting it up by i body heights and clipping to that
        // slice draws only page i, so for i = 2 the band from 2H to 3H lands at 0 to H.
        painter.translate(0, -body.height() * i);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, body.height() * i, body.width(), body.height());
        painter.setClipRect(context.clip);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        // The title page gets no footer but still counts, so the second sheet reads "Pagina 2".
        if (i == 0)
            continue;
        painter.setFont(footerFont);
        painter.setPen(QColor(0x55, 0x5F, 0x6B));
        // The text takes the lower 55% of the 144-pixel strip, 79.2 pixels, with a rule along its
        // top.
        const QRectF line(0, page.height() - footer * 0.55, page.width(), footer * 0.55);
        painter.drawLine(QPointF(0, line.top()), QPointF(page.width(), line.top()));
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("Torvale - Guida all'utilizzo del software"));
        painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("Pagina %1 di %2").arg(i + 1).arg(pages));
    }
    // end() completes the file; a failure returns 1, like an unwritable path.
    return painter.end() ? 0 : 1;
}
