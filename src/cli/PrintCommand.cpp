// torvale-cli print: the stored work-order sheet as a PDF, through the same layout and engine as the
// print window, so shops can mail a sheet to an insurer and scripts can archive sheets.
#include "archive/ArchiveFile.h"
#include "archive/Layouts.h"
#include "archive/OutputFile.h"
#include "archive/Record.h"
#include "archive/StorageError.h"
#include "cli/Commands.h"
#include "media/PhotoFiles.h"
#include "media/Placeholders.h"
#include "print/WorkOrderSheet.h"
#include "report/ReportLayout.h"
#include "report/ReportRenderer.h"

#include <QDir>
#include <QFileInfo>

namespace {

QImage pictureOr(const QString& path, QImage fallback) {
    QImage picture = PhotoFiles::read(path);
    return picture.isNull() ? fallback : picture;
}

} // namespace

int runPrint(CliContext& c) {
    const QStringList& a = c.args;
    if (a.size() != 5 || a[1] != QLatin1StringView("interventi") || a[3] != QLatin1StringView("--pdf")) {
        c.err << "Uso: torvale-cli print CARTELLA interventi POSIZIONE --pdf FILE\n";
        return CliExit::error;
    }
    if (!QFileInfo(a[0]).isDir()) {
        c.err << "Cartella non trovata: " << a[0] << '\n';
        return CliExit::error;
    }
    const QDir folder(a[0]);
    bool isNumber = false;
    const qint64 position = a[2].toLongLong(&isNumber);
    if (!isNumber) {
        c.err << "Posizione non valida: " << a[2]
              << ". Indicare il numero della scheda in archivio (1, 2, ...).\n";
        return CliExit::error;
    }
    const QString pdfPath = QFileInfo(a[4]).absoluteFilePath();
    if (refusedOutput(c, pdfPath, OutputFile::pdf))
        return CliExit::error;

    WorkOrderSheet::Values values;
    try {
        ArchiveFile archive(Layouts::interventi(), folder.absolutePath(), ArchiveFile::Access::ReadOnly);
        const qint64 count = archive.count();
        if (position < 1 || position > count) {
            c.err << "Posizione fuori dall'archivio: " << a[2] << ". "
                  << (count == 0 ? QStringLiteral("L'archivio non contiene schede.")
                                 : QStringLiteral("Le schede in archivio vanno da 1 a %1.").arg(count))
                  << '\n';
            return CliExit::error;
        }
        Record record(Layouts::interventi());
        archive.readAt(position, record);
        for (const auto& field : WorkOrderSheet::fields())
            values.*field.member = record.text(record.fieldIndex(QString::fromLatin1(field.name).mid(3)));
    } catch (const StorageError& e) {
        c.err << "Archivio delle schede non accessibile in " << folder.absolutePath() << ": " << e.what()
              << '\n';
        return CliExit::error;
    }

    // As the work-order window shows the record: when photo A is missing, both frames show their
    // placeholders.
    const QString n = QString::number(position);
    values.photoA = PhotoFiles::read(PhotoFiles::workOrderPhotoA(n, folder.path()));
    values.photoB =
        values.photoA.isNull() ? QImage() : PhotoFiles::read(PhotoFiles::workOrderPhotoB(n, folder.path()));
    if (values.photoA.isNull() || values.photoB.isNull()) {
        values.photoA = Placeholders::damagedCarSide();
        values.photoB = Placeholders::damagedCarFront();
    }
    values.logo = pictureOr(PhotoFiles::logo(folder.path()), Placeholders::euroLogo());

    try {
        report::writePdf(report::prepare(*WorkOrderSheet::build(values)), pdfPath,
                         {WorkOrderSheet::reportName, WorkOrderSheet::reportName});
    } catch (const std::exception& e) {
        c.err << "Impossibile scrivere il PDF " << pdfPath << ": " << e.what() << '\n';
        return CliExit::error;
    }
    c.out << "Scheda in posizione " << position << " scritta in " << pdfPath << '\n';
    return CliExit::ok;
}
