#pragma once

#include "platform/PrintSeam.h"
#include "report/PreparedPage.h"

#include <vector>

class QWidget;

// Prepared pages to the printer and the preview, through the platform's print seam.
namespace report {

PrintSeam::Job printJob(const QString& name, const std::vector<PreparedPage>& pages);

PrintSeam::Result print(QWidget* parent, const QString& name, const std::vector<PreparedPage>& pages);
void preview(QWidget* parent, const QString& name, const std::vector<PreparedPage>& pages);

} // namespace report
