#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The program's text rules: trimming removes characters of code 32 or below at both ends (blanks and
// control characters, nothing else), and case changes touch only the ASCII letters; accented
// letters stay as typed.
namespace TextRules {

QString trim(QStringView text);
// The same trim as a view into `text`, without a copy.
QStringView trimView(QStringView text);
QByteArrayView trim(QByteArrayView bytes);

QString upper(QStringView text);
QString lower(QStringView text);

inline char lowerByte(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}

// Whether `needle` occurs in `haystack` as a contiguous run, comparing ASCII letters without case.
// `needle` must already be lower-cased. An empty needle occurs everywhere.
bool containsFolded(QByteArrayView haystack, QByteArrayView lowerNeedle);

} // namespace TextRules
