/*
 * Turns the controls of the window that opened a print window into report descriptions. A single
 * template reads every text through a sheet's field table, and each builder then adds its
 * pictures. The two Sheet values pair a picture source, called when the print window is shown,
 * with a builder that receives that picture.
 */
#include "print/OwnerSheets.h"

#include "media/PhotoFiles.h"
#include "media/Placeholders.h"
#include "print/ClientSheet.h"
#include "print/VehicleSheet.h"
#include "print/WorkOrderSheet.h"
#include "ui/NamedControls.h"

namespace OwnerSheets {

namespace {

// Every text as the owner shows it, from the control named as the value box.
template <class Values, std::size_t N>
Values texts(const std::array<SheetField<Values>, N>& fields, const QWidget* owner) {
    Values values;
    for (const SheetField<Values>& field : fields)
        values.*field.member = NamedControls::text(owner, QLatin1StringView(field.name));
    return values;
}

} // namespace

std::unique_ptr<report::Report> workOrder(const QWidget* owner, const QImage& logo) {
    WorkOrderSheet::Values values = texts(WorkOrderSheet::fields(), owner);
    values.logo = logo;
    values.photoA = NamedControls::picture(owner, QStringLiteral("imgFoto"));
    values.photoB = NamedControls::picture(owner, QStringLiteral("imgFoto02"));
    return WorkOrderSheet::build(values);
}

std::unique_ptr<report::Report> vehicle(const QWidget* owner, const QImage& photo) {
    VehicleSheet::Values values = texts(VehicleSheet::fields(), owner);
    // The choice goes in order. Example: a null photo with an empty imgFoto falls through to the
    // euro logo; an explicit photo is used as given.
    values.photo = photo.isNull() ? NamedControls::picture(owner, QStringLiteral("imgFoto")) : photo;
    if (values.photo.isNull())
        values.photo = Placeholders::euroLogo();
    return VehicleSheet::build(values);
}

std::unique_ptr<report::Report> vehicle(const QWidget* owner) {
    // A null image makes the photo frame the source.
    return vehicle(owner, QImage());
}

std::unique_ptr<report::Report> client(const QWidget* owner) {
    return ClientSheet::build(texts(ClientSheet::fields(), owner));
}

SheetPrintWindow::Sheet workOrderSheet() {
    // The logo file is read at each showing, so a changed logo prints without reopening the
    // program.
    return {WorkOrderSheet::reportName, [](const QWidget*) { return PhotoFiles::read(PhotoFiles::logo()); },
            [](const QWidget* owner, const QImage& logo) { return workOrder(owner, logo); }};
}

SheetPrintWindow::Sheet vehicleSheet() {
    // The picture taken from imgFoto at showing comes back as `photo`, so vehicle() reads the
    // frame again only when that picture is null.
    return {VehicleSheet::reportName,
            [](const QWidget* owner) { return NamedControls::picture(owner, QStringLiteral("imgFoto")); },
            [](const QWidget* owner, const QImage& photo) { return vehicle(owner, photo); }};
}

QString vehicleFailure(const QString& first) {
    return first + QStringLiteral("\n\r\n\rSi consiglia di ridurre le dimensioni della foto.");
}

} // namespace OwnerSheets
