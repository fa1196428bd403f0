// torvale-cli print: a stored sheet as a PDF, through the same layout and engine as the program's own
// printouts, so shops can mail a sheet to an insurer and scripts can archive sheets.
#include "archive/ArchiveFile.h"
#include "archive/Layouts.h"
#include "archive/OutputFile.h"
#include "archive/Record.h"
#include "archive/StorageError.h"
#include "cli/Commands.h"
#include "media/PhotoFiles.h"
#include "media/Placeholders.h"
#include "print/ClientSheet.h"
#include "print/VehicleSheet.h"
#include "print/WorkOrderSheet.h"
#include "report/ReportLayout.h"
#include "report/ReportRenderer.h"

#include <QDir>
#include <QFileInfo>

#include <array>

namespace {

// A null image, from a missing or unreadable file, is replaced by `fallback`.
QImage pictureOr(const QString& path, QImage fallback) {
    QImage picture = PhotoFiles::read(path);
    return picture.isNull() ? fallback : picture;
}

// A built report together with the PDF metadata writePdf needs.
struct Sheet {
    std::unique_ptr<report::Report> report;
    report::PdfInfo info;
};

// Each sheet as its window shows the record: texts from the record, pictures from the named folder.
Sheet workOrder(const Record& record, const QString& n, const QString& folder) {
    WorkOrderSheet::Values values = WorkOrderSheet::fromRecord(record);
    // When photo A is missing, both frames show their placeholders.
    values.photoA = PhotoFiles::read(PhotoFiles::workOrderPhotoA(n, folder));
    // Photo B is read only when photo A was found.
    values.photoB =
        values.photoA.isNull() ? QImage() : PhotoFiles::read(PhotoFiles::workOrderPhotoB(n, folder));
    // If either photo is missing both frames get placeholders, so a real photo is never paired
    // with a placeholder.
    if (values.photoA.isNull() || values.photoB.isNull()) {
        values.photoA = Placeholders::damagedCarSide();
        values.photoB = Placeholders::damagedCarFront();
    }
    // The shop logo from the folder, otherwise the placeholder logo.
    values.logo = pictureOr(PhotoFiles::logo(folder), Placeholders::euroLogo());
    return {WorkOrderSheet::build(values), WorkOrderSheet::pdfInfo()};
}

Sheet vehicle(const Record& record, const QString& n, const QString& folder) {
    VehicleSheet::Values values = VehicleSheet::fromRecord(record);
    values.photo = pictureOr(PhotoFiles::vehiclePhoto(n, folder), Placeholders::carSide());
    return {VehicleSheet::build(values), VehicleSheet::pdfInfo()};
}

// The client sheet has no pictures, so position and folder are ignored.
Sheet client(const Record& record, const QString&, const QString&) {
    return {ClientSheet::build(ClientSheet::fromRecord(record)), ClientSheet::pdfInfo()};
}

// One row per printable archive: its command-line key, its layout and the function that builds its
// sheet.
struct Printout {
    const char* archive; // the archive's key on the command line
    const Layout& (*layout)();
    Sheet (*sheet)(const Record& record, const QString& position, const QString& folder);
};

constexpr std::array printouts = {
    Printout{"interventi", &Layouts::interventi, &workOrder},
    Printout{"clienti", &Layouts::clienti, &client},
    Printout{"autoparco", &Layouts::autoparco, &vehicle},
};

} // namespace

int runPrint(CliContext& c) {
    const QStringList& a = c.args;
    const Printout* printout = nullptr;
    // A match needs a[1] to exist; keys are distinct, so at most one row matches.
    for (const Printout& p : printouts)
        if (a.size() > 1 && a[1] == QLatin1StringView(p.archive))
            printout = &p;
    // Exactly five arguments: FOLDER ARCHIVE POSITION --pdf FILE.
    if (a.size() != 5 || !printout || a[3] != QLatin1StringView("--pdf")) {
        c.err << "Uso: torvale-cli print CARTELLA interventi|clienti|autoparco POSIZIONE --pdf FILE\n";
        return CliExit::error;
    }
    if (!QFileInfo(a[0]).isDir()) {
        c.err << "Cartella non trovata: " << a[0] << '\n';
        return CliExit::error;
    }
    const QDir folder(a[0]);
    bool isNumber = false;
    // Zero and negative numbers parse here; they are rejected below once the archive's count is
    // known.
    const qint64 position = a[2].toLongLong(&isNumber);
    if (!isNumber) {
        c.err << "Posizione non valida: " << a[2]
              << ". Indicare il numero della scheda in archivio (1, 2, ...).\n";
        return CliExit::error;
    }
    const QString pdfPath = QFileInfo(a[4]).absoluteFilePath();
    // Refused before the archive is opened, so nothing is read for an unwritable path.
    if (refusedOutput(c, pdfPath, OutputFile::pdf))
        return CliExit::error;

    const Layout& layout = printout->layout();
    Record record(layout);
    try {
        ArchiveFile archive(layout, folder.absolutePath(), ArchiveFile::Access::ReadOnly);
        const qint64 count = archive.count();
        // Positions are 1-based: with 3 records, 1 to 3 are accepted and 0 or 4 are refused, with
        // a message that also covers an empty archive.
        if (position < 1 || position > count) {
            c.err << "Posizione fuori dall'archivio: " << a[2] << ". "
                  << (count == 0 ? QStringLiteral("L'archivio non contiene schede.")
                                 : QStringLiteral("Le schede in archivio vanno da 1 a %1.").arg(count))
                  << '\n';
            return CliExit::error;
        }
        archive.readAt(position, record);
    } catch (const StorageError& e) {
        return storageFailure(c, e);
    }

    try {
        // The position goes in as decimal text because the photo file names are built from it; the
        // folder is passed as typed, not made absolute.
        const Sheet sheet = printout->sheet(record, QString::number(position), folder.path());
        report::writePdf(report::prepare(*sheet.report), pdfPath, sheet.info);
    } catch (const std::exception& e) {
        c.err << "Impossibile scrivere il PDF " << pdfPath << ": " << e.what() << '\n';
        return CliExit::error;
    }
    c.out << "Scheda in posizione " << position << " scritta in " << pdfPath << '\n';
    return CliExit::ok;
}
