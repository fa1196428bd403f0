#pragma once

#include "archive/Record.h"
#include "archive/TextRules.h"
#include "report/ReportModel.h"

#include <QString>
#include <array>
#include <cstddef>

// The texts of a printed sheet, each named after its value box, which is also the name of the window
// control it is read from ("txtTarga") and, without the "txt", of the record field that stores it
// ("Targa"). One table per sheet drives the window, the stored record and the page alike.
template <class Values> struct SheetField {
    const char* name;
    QString Values::*member;

    QString fieldName() const { return QString::fromLatin1(name).mid(3); }
};

// The texts as the record's window shows them once the record is read; pictures are left null.
template <class Values, std::size_t N>
Values recordTexts(const std::array<SheetField<Values>, N>& fields, const Record& record) {
    Values values;
    for (const SheetField<Values>& field : fields)
        values.*field.member = record.text(record.fieldIndex(field.fieldName()));
    return values;
}

// Every value box gets its text trimmed, found by its name.
template <class Values, std::size_t N>
void fillTexts(const std::array<SheetField<Values>, N>& fields, report::Report& sheet, const Values& values) {
    for (const SheetField<Values>& field : fields)
        sheet.text(QLatin1StringView(field.name)).setText(TextRules::trim(values.*field.member));
}
