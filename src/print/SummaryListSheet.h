#pragma once

#include "report/ReportModel.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

// The page of a list printout: the lines on A4 landscape, in the list's fixed-pitch font, under a
// title and followed by the date and time of printing. One page description serves every list
// window; they differ in the report's name and the title.
namespace SummaryListSheet {

inline const QString defaultReportName = QStringLiteral("Riepilogo dati");

// Report units (1/96 inch) a list line takes, and the room added below the last one.
inline constexpr double unitsPerLine = 12.822;
inline constexpr double unitsBelowLines = 10;

// The page description as designed, with no lines.
std::unique_ptr<report::Report> layout(const QString& reportName);

// Puts the title, the printing time and the lines into the description and sizes the data band to
// hold the lines.
void fill(report::Report& page, const QString& title, const QStringList& lines, const QDateTime& printedAt);

// The footer's text: "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss".
QString printedText(const QDateTime& printedAt);

} // namespace SummaryListSheet
