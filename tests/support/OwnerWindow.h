#pragma once

#include "archive/Layout.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QString>
#include <QTest>
#include <QWidget>
#include <memory>

// A window with the controls an application window has for every field of `layout` (txtX, chkX),
// its position label and its photo frames: what a list hands a chosen record to.
inline std::unique_ptr<QWidget> windowFor(const Layout& layout) {
    auto window = std::make_unique<QWidget>();
    for (const FieldDef& f : layout.fields) {
        QWidget* control =
            f.flag ? static_cast<QWidget*>(new QCheckBox(window.get())) : new QLineEdit(window.get());
        control->setObjectName(
            QString(QLatin1StringView(f.flag ? "chk" : "txt") + QLatin1StringView(f.name)));
    }
    for (const char* name : {"lblPosizione", "imgFoto", "imgBianco"})
        (new QLabel(window.get()))->setObjectName(QLatin1StringView(name));
    return window;
}

// The text of the owner's control `name`.
inline QString controlText(const QWidget& window, const QString& name) {
    if (const auto* box = window.findChild<QLineEdit*>(name))
        return box->text();
    if (const auto* label = window.findChild<QLabel*>(name))
        return label->text();
    return QStringLiteral("<no control %1>").arg(name);
}

// Double-clicks line `row` of a list as a user does: the first click selects it.
inline void doubleClickLine(QListView* list, int row) {
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}
