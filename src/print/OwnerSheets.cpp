#include "print/OwnerSheets.h"

#include "print/WorkOrderSheet.h"
#include "ui/NamedControls.h"

namespace OwnerSheets {

std::unique_ptr<report::Report> workOrder(const QWidget* owner, const QImage& logo) {
    WorkOrderSheet::Values values;
    for (const WorkOrderSheet::Field& field : WorkOrderSheet::fields())
        values.*field.member = NamedControls::text(owner, QLatin1StringView(field.name));
    values.logo = logo;
    values.photoA = NamedControls::picture(owner, QStringLiteral("imgFoto"));
    values.photoB = NamedControls::picture(owner, QStringLiteral("imgFoto02"));
    return WorkOrderSheet::build(values);
}

} // namespace OwnerSheets
