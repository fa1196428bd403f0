#include "ui/DialogCaption.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QFontMetrics>

namespace DialogCaption {

int width(const QString& caption) {
    // Desktops draw titles bold and often larger than the text of the window itself.
    QFont title = QApplication::font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.2);
    constexpr int iconAndButtons = 2 * 60;
    return QFontMetrics(title).horizontalAdvance(caption) + iconAndButtons;
}

void keepWhole(QDialog* dialog) {
    auto* box = qobject_cast<QBoxLayout*>(dialog->layout());
    Q_ASSERT(box);
    if (!box)
        return;
    const QMargins margins = box->contentsMargins();
    box->addStrut(width(dialog->windowTitle()) - margins.left() - margins.right());
}

} // namespace DialogCaption
