#pragma once

#include "report/ReportModel.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <vector>

// What prepare() makes of a page description: pages of positioned drawing operations, all in
// millimetres from the paper's top-left corner. Rendering only paints these; tests read them.
namespace report {

struct TextLine {
    QString text;
    QPointF baseline; // start of the line on its baseline
    double top = 0;   // top of the line's ink box
    double width = 0; // advance of the whole line, also when the box clips it
};

struct DrawOp {
    enum class Kind { Text, Rect, Line, Picture };

    Kind kind = Kind::Rect;
    QString name;
    QRectF rect; // text, rectangle and picture boxes; text is clipped to it
    QLineF line;
    QColor fill;  // invalid: none
    QColor color; // text, outline or line colour; invalid: none

    // Text
    FontSpec font;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wordWrap = false;
    std::vector<TextLine> lines; // only the lines that print

    // Picture
    QImage picture;
    QRectF pictureRect; // where the picture lands inside rect, proportions kept
};

struct PreparedPage {
    QString name; // the description's page it comes from
    QPageSize pageSize{QPageSize::A4};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QSizeF paperSize; // mm
    std::vector<DrawOp> ops;

    // The operations named `name`, in drawing order (a band split over pages gives one per page).
    std::vector<const DrawOp*> find(const QString& objectName) const;
};

} // namespace report
