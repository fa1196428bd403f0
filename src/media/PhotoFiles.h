#pragma once

#include <QImage>
#include <QString>

// Reading and writing the picture files of photos and logos. Failures are answered, never thrown:
// no photo operation ever shows a message.
namespace PhotoFiles {

// The picture in `path`, turned upright as the camera recorded it (EXIF orientation); a null
// picture when the file is missing or cannot be decoded.
QImage read(const QString& path);

// Writes `picture` in the format named by the file's extension (JPEG when the name has none or an
// unknown one), replacing the file atomically so a failure leaves the old file whole.
bool write(const QImage& picture, const QString& path, const char* format = nullptr);

// The photo files of the records: "Foto_A_12.jpg" and "Foto_B_12.jpg" in the program folder for a
// work-order sheet, "Autoparco/Scheda_Veicolo_12.jpg" for a vehicle. `position` is the position
// label's text, trimmed.
QString workOrderPhotoA(const QString& position);
QString workOrderPhotoB(const QString& position);
QString vehiclePhoto(const QString& position);

// Creates the vehicle photos' folder `Autoparco` in the program folder, with any missing parent, when
// it is missing: before a vehicle photo is read or written, so that a folder deleted by hand comes
// back. A folder that cannot be created shows as a photo that cannot be read or written.
void makeVehicleFolder();

// The same files in another program folder, for the command-line companion.
QString workOrderPhotoA(const QString& position, const QString& folder);
QString workOrderPhotoB(const QString& position, const QString& folder);
QString vehiclePhoto(const QString& position, const QString& folder);

// The shop's logo printed on the work-order sheet, "Logo.bmp" in the program folder (or in `folder`).
QString logo(const QString& folder = {});

} // namespace PhotoFiles
