#pragma once

#include "archive/Layout.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

// Conversions between a field's bytes inside a record and the text a window shows.
namespace FieldCodec {

// The two stored forms of a yes/no flag, fixed whatever the system's code page.
inline constexpr char flagYes[] = "S\xEC";
inline constexpr char flagNo[] = "No";

// The stored characters of a field, undecoded and untrimmed: up to the zero byte (or the whole
// field when it has none), or the L bytes after the length byte with L capped at N. Never reads
// outside the field.
QByteArrayView stored(const char* record, const FieldDef& field, FieldEncoding encoding);

// Field to screen text: decoded from Windows-1252 and trimmed.
QString read(const char* record, const FieldDef& field, FieldEncoding encoding);

// Screen text to field. NUL-terminated fields take the text untrimmed, cut to N bytes, then a zero
// byte; length-prefixed fields take it trimmed, cut to N. Bytes after the text are left as they are.
void write(char* record, const FieldDef& field, FieldEncoding encoding, QStringView text);

// Flag to screen: true for "Sì", false for "No", nothing for any other content.
std::optional<bool> readFlag(const char* record, const FieldDef& field, FieldEncoding encoding);

void writeFlag(char* record, const FieldDef& field, FieldEncoding encoding, bool value);

} // namespace FieldCodec
