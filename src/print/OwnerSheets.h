#pragma once

#include "report/ReportModel.h"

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

} // namespace OwnerSheets
