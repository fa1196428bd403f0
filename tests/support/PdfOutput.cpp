/*
 * Paints print jobs into PDF files and reads PDFs back through poppler's command-line tools, all
 * run through popplerBytes. A missing tool or a failed run adds a test failure but still returns
 * whatever output there is, so callers then compare against empty or partial text.
 */
#include "support/PdfOutput.h"

#include "platform/PrintSeam.h"

#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

void paintToPdf(const PrintSeam::Job& job, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    job.paint(printer);
}

namespace {

QByteArray popplerBytes(const QString& tool, const QStringList& args) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        ADD_FAILURE() << tool.toStdString() << " is missing: scripts/install-deps.sh installs poppler-utils";
        return {};
    }
    QProcess p;
    p.start(program, args);
    // The run is given at most 20 seconds; a timeout, a crash or a nonzero exit code is reported
    // together with the tool's standard error.
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        ADD_FAILURE() << tool.toStdString() << ' ' << args.join(u' ').toStdString()
                      << " failed: " << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

} // namespace

QString popplerOutput(const QString& tool, const QStringList& args) {
    return QString::fromUtf8(popplerBytes(tool, args));
}

// A page of 0 or less extracts the whole document, while a positive page is passed as both -f and
// -l to extract that page alone. -layout keeps the columns, and "-" sends the text to standard
// output.
QString pdfText(const QString& path, int page) {
    QStringList args{QStringLiteral("-layout")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    return popplerOutput(QStringLiteral("pdftotext"), args << path << QStringLiteral("-"));
}

// No output root is given, so pdftoppm writes the single PNG to standard output, where it is
// decoded; a failed run yields a null image.
QImage pdfPage(const QString& path, int page, int dpi) {
    return QImage::fromData(popplerBytes(QStringLiteral("pdftoppm"),
                                         {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                          QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                          QString::number(page), QStringLiteral("-singlefile"), path}),
                            "PNG");
}

QString pdfInfo(const QString& path) {
    return popplerOutput(QStringLiteral("pdfinfo"), {path});
}

QString pdfImages(const QString& path) {
    return popplerOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
}

QStringList pdfFonts(const QString& path) {
    QStringList fonts;
    const QStringList rows =
        popplerOutput(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Two heading lines, then: name, type (may hold blanks), encoding, emb, sub, uni, object id.
    for (const QString& row : rows.mid(2)) {
        // simplified() folds runs of blanks, so the columns split on single spaces. Because the
        // type may hold blanks, cols[size-5] counts back from the end over generation, object
        // number, uni and sub to emb. For "Sans CID TrueType Identity-H yes yes yes 12 0", the 9
        // columns give cols[4] = "yes", so the entry is "Sans: yes". Rows with fewer than 7
        // columns are dropped.
        const QStringList cols = row.simplified().split(QLatin1Char(' '));
        if (cols.size() >= 7)
            fonts << cols.front() + QStringLiteral(": ") + cols[cols.size() - 5];
    }
    return fonts;
}
