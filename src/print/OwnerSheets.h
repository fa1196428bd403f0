#pragma once

#include "print/SheetPrintWindow.h"

#include <QImage>
#include <memory>

class QWidget;

// The page builders of the print windows: each reads the record on screen in the window that opened
// the print window (its owner), saved or not, through the owner's controls, and hands it to the
// sheet's page description. Throws NamedControls::MissingControl when the owner lacks a control.
namespace OwnerSheets {

// The work-order sheet: the texts of the owner's controls named as the value boxes, the pictures of
// its photo frames `imgFoto` and `imgFoto02`, and `logo`.
std::unique_ptr<report::Report> workOrder(const QWidget* owner, const QImage& logo);

// The vehicle sheet: the texts of the fleet window's controls named as the value boxes, and `photo`;
// without one, the picture of its photo frame `imgFoto`, or the default picture (the blue euro sign)
// when the frame holds none.
std::unique_ptr<report::Report> vehicle(const QWidget* owner, const QImage& photo);
std::unique_ptr<report::Report> vehicle(const QWidget* owner);

// The client sheet, printed now: the 24 rows made of the client window's controls (ClientSheet::
// fields()). ClientSheet::writePdf writes it for Crea PDF.
std::unique_ptr<report::Report> client(const QWidget* owner);

// What the print and preview windows print. The work-order sheet prints the shop's logo file, read
// when the window is shown; the vehicle sheet prints the picture of the owner's `imgFoto`, copied
// when the window is shown.
SheetPrintWindow::Sheet workOrderSheet();
SheetPrintWindow::Sheet vehicleSheet();

// A vehicle print window's failure message: `first`, then the advice to make the photo smaller (the
// usual cause), after LF CR LF CR.
QString vehicleFailure(const QString& first);

} // namespace OwnerSheets
