#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Windows-1252, the single-byte code page of every text stored by the program. Our own table keeps
// the conversion exact and identical on every platform, whatever the system's code page.
namespace Cp1252 {

// The byte stored for a character the code page cannot represent.
inline constexpr char replacement = '?';

// One byte per character; a surrogate pair (one character) gives one replacement byte.
QByteArray encode(QStringView text);

QString decode(QByteArrayView bytes);

// The byte for one character, or the replacement.
char encodeChar(char32_t ch);

char16_t decodeByte(unsigned char byte);

} // namespace Cp1252
