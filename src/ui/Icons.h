#pragma once

#include <QPixmap>
#include <QString>

// Small pictures drawn in code, shared by the help window, the splash and the launcher.
namespace Icons {

// A round blue badge with a white question mark.
QPixmap question(int size);

// A sheet with a folded corner and a red "PDF" band.
QPixmap pdf(int size);

// A closed envelope, white on a blue outline.
QPixmap envelope(int size);

// A globe with meridians and parallels.
QPixmap globe(int size);

// The help window's banner: the question badge and `caption` on a blue band.
QPixmap banner(int width, int height, const QString& caption);

} // namespace Icons
