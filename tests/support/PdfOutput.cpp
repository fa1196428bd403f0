#include "support/PdfOutput.h"

#include "platform/PrintSeam.h"

#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

namespace {

QString run(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

void paintToPdf(const PrintSeam::Job& job, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    job.paint(printer);
}

QString missingTool(std::initializer_list<const char*> tools) {
    for (const char* tool : tools)
        if (QStandardPaths::findExecutable(QLatin1StringView(tool)).isEmpty())
            return QLatin1StringView(tool);
    return {};
}

QString pdfText(const QString& path, int page) {
    QStringList args{QStringLiteral("-layout")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    return run(QStringLiteral("pdftotext"), args << path << QStringLiteral("-"));
}

QImage pdfPage(const QString& path, int page, int dpi) {
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-singlefile"), path});
    p.waitForFinished(20000);
    return QImage::fromData(p.readAllStandardOutput(), "PNG");
}

QString pdfInfo(const QString& path) {
    return run(QStringLiteral("pdfinfo"), {path});
}

QStringList pdfFonts(const QString& path) {
    QStringList fonts;
    const QStringList rows =
        run(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Two heading lines, then: name, type (may hold blanks), encoding, emb, sub, uni, object id.
    for (const QString& row : rows.mid(2)) {
        const QStringList cols = row.simplified().split(QLatin1Char(' '));
        if (cols.size() >= 7)
            fonts << cols.front() + QStringLiteral(": ") + cols[cols.size() - 5];
    }
    return fonts;
}
