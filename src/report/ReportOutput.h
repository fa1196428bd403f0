#pragma once

#include "platform/PrintSeam.h"
#include "report/PreparedPage.h"

#include <exception>
#include <vector>

class QWidget;

// Prepared pages to the printer and the preview, through the platform's print seam.
namespace report {

PrintSeam::Job printJob(const QString& name, const std::vector<PreparedPage>& pages);

PrintSeam::Result print(QWidget* parent, const QString& name, const std::vector<PreparedPage>& pages);
void preview(QWidget* parent, const QString& name, const std::vector<PreparedPage>& pages);

// What to tell the user when printing or previewing failed with `failure`: that no printer is
// installed when that is the cause (something the user can mend), otherwise `message`.
QString failureMessage(const std::exception& failure, const QString& message);
QString noPrinterMessage();

} // namespace report
