#pragma once

#include "report/PreparedPage.h"
#include "support/PdfOutput.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

// Checks on prepared pages. Layout positions are from the printable area; prepared pages are in
// paper millimetres, 10 mm further right and down.
namespace PageChecks {

inline constexpr double margin = 10;
inline constexpr double tolerance = 1e-6;

// The one operation named `name`; a failure when there is none or more than one.
inline const report::DrawOp& only(const report::PreparedPage& page, const QString& name) {
    const auto found = page.find(name);
    EXPECT_EQ(found.size(), 1u) << name.toStdString();
    static const report::DrawOp none;
    return found.empty() ? none : *found.front();
}

// `actual` (paper mm) is the layout's rectangle (l, t, w, h) (printable-area mm).
inline void expectRect(const QRectF& actual, double l, double t, double w, double h, const QString& what) {
    EXPECT_NEAR(actual.left(), l + margin, tolerance) << what.toStdString();
    EXPECT_NEAR(actual.top(), t + margin, tolerance) << what.toStdString();
    EXPECT_NEAR(actual.width(), w, tolerance) << what.toStdString();
    EXPECT_NEAR(actual.height(), h, tolerance) << what.toStdString();
}

// The lines a text operation prints, joined by line breaks.
inline QString allText(const report::DrawOp& op) {
    QStringList lines;
    for (const report::TextLine& line : op.lines)
        lines << line.text;
    return lines.join(QLatin1Char('\n'));
}

// Each piece occurs in `text`, in this order.
inline void expectInOrder(const QString& text, const QStringList& pieces) {
    qsizetype at = 0;
    for (const QString& piece : pieces) {
        const qsizetype found = text.indexOf(piece, at);
        EXPECT_GE(found, 0) << piece.toStdString() << " after " << at << " in\n" << text.toStdString();
        if (found >= 0)
            at = found + piece.size();
    }
}

// The PDF opens in poppler as `pages` A4 pages whose title and subject are `title`, every font
// embedded.
inline void expectA4Pdf(const QString& path, int pages, const QString& title) {
    const QString info = pdfInfo(path);
    const QString escaped = QRegularExpression::escape(title);
    for (const QString& expected :
         {QStringLiteral("Pages:\\s+%1\\n").arg(pages),
          QStringLiteral("Page size:\\s+595 x 842 pts \\(A4\\)"),
          QStringLiteral("Title:\\s+%1\\n").arg(escaped), QStringLiteral("Subject:\\s+%1\\n").arg(escaped)})
        EXPECT_TRUE(info.contains(QRegularExpression(expected))) << expected.toStdString() << " in\n"
                                                                 << info.toStdString();
    const QStringList fonts = pdfFonts(path);
    EXPECT_FALSE(fonts.isEmpty());
    for (const QString& font : fonts)
        EXPECT_TRUE(font.endsWith(QStringLiteral(": yes"))) << font.toStdString();
}

} // namespace PageChecks
