#pragma once

#include "report/PreparedPage.h"
#include "report/ReportModel.h"

#include <QFont>
#include <vector>

namespace report {

// Lays the description out into pages. Every page without bands gives one page; a page with bands
// gives as many as its data band needs. Throws ReportError when the description cannot be laid out.
std::vector<PreparedPage> prepare(const Report& report);

// The font a text box asks for, as the font system resolves it.
QFont fontFor(const FontSpec& style);

// The picture's rectangle fitted into `box` with its proportions kept.
QRectF fitPicture(QSizeF picture, const QRectF& box, PictureBox::Anchor anchor);

} // namespace report
