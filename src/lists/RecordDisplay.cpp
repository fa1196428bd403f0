/*
 * Shows an archived record in a window and loads its photos. show() fills the controls through
 * RecordBinder and the position label, then picks the photo set by comparing the record's layout
 * address. showPhotos() reads every file first and changes the frames only afterwards. showAt()
 * reads one record by position. showLine() scans the whole archive and shows each record whose
 * summary line matches, through the same `how` callback.
 */
#include "lists/RecordDisplay.h"

#include "archive/ArchiveFile.h"
#include "archive/Layouts.h"
#include "archive/Record.h"
#include "archive/SummaryScan.h"
#include "media/PhotoFiles.h"
#include "ui/NamedControls.h"
#include "ui/RecordBinder.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstring>

namespace {

// One frame to fill: the frame's control name, the control whose picture replaces a photo that
// cannot be read, and the function that makes the file path from the position text.
struct Photo {
    QString frame;
    QString placeholder;
    QString (*file)(const QString& position);
};

// Every photo is read before any frame changes, so a failure shows all placeholders at once.
void showPhotos(QWidget* window, std::initializer_list<Photo> photos, const QString& position) {
    std::vector<QImage> pictures;
    for (const Photo& photo : photos) {
        QImage picture = PhotoFiles::read(photo.file(position));
        if (picture.isNull()) {
            // After the first photo that cannot be read, `pictures` is emptied, so it holds either
            // every photo or none.
            pictures.clear();
            break; // the next photo is not tried
        }
        pictures.push_back(std::move(picture));
    }
    std::size_t i = 0;
    // This second pass walks `photos` in the same order as the first, so `i` lines up with
    // `pictures`.
    for (const Photo& photo : photos) {
        const QImage picture =
            pictures.empty() ? NamedControls::picture(window, photo.placeholder) : pictures[i];
        NamedControls::setPicture(window, photo.frame, picture);
        ++i;
    }
}

} // namespace

namespace RecordDisplay {

void show(QWidget* window, const Record& record, qint64 position) {
    RecordBinder::show(window, record);
    // The same text goes into the label and into the photo path functions.
    const QString label = QString::number(position);
    NamedControls::setText(window, QStringLiteral("lblPosizione"), label);
    if (&record.layout() == &Layouts::interventi()) {
        showPhotos(
            window,
            {{QStringLiteral("imgFoto"), QStringLiteral("imgBianco"), &PhotoFiles::workOrderPhotoA},
             {QStringLiteral("imgFoto02"), QStringLiteral("imgBianco02"), &PhotoFiles::workOrderPhotoB}},
            label);
    } else if (&record.layout() == &Layouts::autoparco()) {
        // Called each time a vehicle is shown, before its photo is read.
        PhotoFiles::makeVehicleFolder();
        showPhotos(window,
                   {{QStringLiteral("imgFoto"), QStringLiteral("imgBianco"), &PhotoFiles::vehiclePhoto}},
                   label);
    }
}

void showAt(QWidget* window, const Layout& layout, qint64 position, const Show& how) {
    Record record(layout);
    {
        ArchiveFile archive(layout);
        archive.readAt(position, record);
    }
    how(window, record, position);
}

void showLine(QWidget* window, const SummaryLine& line, QStringView chosen, const Show& how) {
    ArchiveFile archive(line.layout());
    Record record(line.layout());
    // One record buffer is reused: each matching record overwrites it fully (recordSize bytes) and
    // is shown straight away.
    SummaryScan::forEachWithLine(archive, line, chosen, [&](const char* bytes, qint64 position) {
        std::memcpy(record.data(), bytes, static_cast<std::size_t>(line.layout().recordSize));
        how(window, record, position);
    });
}

} // namespace RecordDisplay
