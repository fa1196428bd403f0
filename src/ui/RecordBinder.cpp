/*
 * Walks a record's layout field by field and pairs each field with a control named by a prefix and
 * the field name. Values move through NamedControls in one direction or the other. Yes/no fields
 * use chkX. Other fields use txtX when it exists and lblX otherwise. Memo controls get line-break
 * translation both ways, so the record holds CR LF while the memo holds plain line feeds.
 */
#include "ui/RecordBinder.h"

#include "archive/Record.h"
#include "ui/NamedControls.h"

#include <QAbstractButton>
#include <QLatin1StringView>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>

namespace RecordBinder {

namespace {

QString nameOf(QLatin1StringView prefix, const FieldDef& field) {
    return QString(prefix + QLatin1StringView(field.name));
}

// The control that carries a text field: its edit box or memo, else its hidden label.
QWidget* textControl(const QWidget* window, const FieldDef& field) {
    // A txtX control of any widget type is accepted; only when none exists is lblX looked up, so a
    // field with neither throws with the lbl name.
    if (auto* control = window->findChild<QWidget*>(nameOf(QLatin1StringView("txt"), field)))
        return control;
    return NamedControls::find(window, nameOf(QLatin1StringView("lbl"), field));
}

bool isMemo(const QWidget* control) {
    return qobject_cast<const QPlainTextEdit*>(control) || qobject_cast<const QTextEdit*>(control);
}

QString toScreen(const QWidget* control, QString text) {
    // "a\r\nb" becomes "a\nb" in a memo; edit boxes and labels get the text unchanged.
    if (isMemo(control))
        text.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
    return text;
}

QString toRecord(const QWidget* control, QString text) {
    if (isMemo(control))
        text.replace(QLatin1StringView("\n"), QLatin1StringView("\r\n"));
    return text;
}

} // namespace

void show(QWidget* window, const Record& record) {
    const Layout& layout = record.layout();
    for (int i = 0; i < static_cast<int>(layout.fields.size()); ++i) {
        const FieldDef& field = layout.fields[i];
        if (field.flag) {
            const QString name = nameOf(QLatin1StringView("chk"), field);
            // An empty optional leaves the box as it is, but the lookup below still runs, so a
            // missing check box throws either way.
            if (const std::optional<bool> value = record.flag(i))
                NamedControls::setChecked(window, name, *value);
            else
                NamedControls::find<QAbstractButton>(window, name);
            continue;
        }
        QWidget* control = textControl(window, field);
        // Found again by its objectName, so setText picks the class-specific setter and raises an
        // edit box's length limit when the value is longer.
        NamedControls::setText(window, control->objectName(), toScreen(control, record.text(i)));
    }
}

void collect(const QWidget* window, Record& record) {
    const Layout& layout = record.layout();
    for (int i = 0; i < static_cast<int>(layout.fields.size()); ++i) {
        const FieldDef& field = layout.fields[i];
        if (field.flag) {
            record.setFlag(i, NamedControls::isChecked(window, nameOf(QLatin1StringView("chk"), field)));
            continue;
        }
        QWidget* control = textControl(window, field);
        record.setText(i, toRecord(control, NamedControls::text(window, control->objectName())));
    }
}

void clear(QWidget* window, const Layout& layout, std::initializer_list<QStringView> keep) {
    for (const FieldDef& field : layout.fields) {
        // A field is kept when its name matches an entry exactly, case included.
        if (std::find(keep.begin(), keep.end(), QLatin1StringView(field.name)) != keep.end())
            continue;
        if (field.flag)
            NamedControls::setChecked(window, nameOf(QLatin1StringView("chk"), field), false);
        else
            NamedControls::setText(window, textControl(window, field)->objectName(), QString());
    }
}

} // namespace RecordBinder
