#include "archive/Password.h"

#include "archive/Cp1252.h"
#include "archive/IniFile.h"
#include "archive/StorageError.h"
#include "archive/TextRules.h"
#include "platform/ProgramFolder.h"

namespace {

constexpr quint16 startKey = 7395;

quint16 nextKey(quint8 scrambled, quint16 key) {
    // 87994 and 74337 do not fit 16 bits: the arithmetic is modulo 65536 throughout.
    return static_cast<quint16>((static_cast<quint32>(scrambled) + key) * 87994u + 74337u);
}

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

} // namespace

namespace Password {

// A character is scrambled as its Windows-1252 byte, which for every character up to U+00FF but the
// 0x80-0x9F range is its code's low byte; the euro sign and its neighbours thus read back as
// themselves instead of as a different character.
QString scramble(QStringView plain) {
    static constexpr char digits[] = "0123456789ABCDEF";
    const QByteArray bytes = Cp1252::encode(plain);
    QString out;
    out.reserve(bytes.size() * 2);
    quint16 mask = startKey;
    for (char c : bytes) {
        const auto x = static_cast<quint8>(static_cast<quint8>(c) ^ (mask >> 8));
        out += QLatin1Char(digits[x >> 4]);
        out += QLatin1Char(digits[x & 0xF]);
        mask = nextKey(x, mask);
    }
    return out;
}

std::optional<QString> unscramble(QStringView hex) {
    QByteArray bytes;
    bytes.reserve(hex.size() / 2);
    quint16 mask = startKey;
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2) {
        const int hi = hexDigit(hex[i]);
        const int lo = hexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        const auto b = static_cast<quint8>(hi * 16 + lo);
        bytes.append(static_cast<char>(b ^ (mask >> 8)));
        mask = nextKey(b, mask);
    }
    return Cp1252::decode(bytes);
}

QString normalizedEntry(QStringView entry) {
    return Cp1252::decode(Cp1252::encode(TextRules::trim(TextRules::upper(entry))));
}

namespace {
QString passwordFile() {
    return ProgramFolder::file(QLatin1StringView(fileName));
}
} // namespace

QString readStored() {
    const std::optional<QString> plain =
        unscramble(IniFile::read(passwordFile(), QLatin1StringView(section), QLatin1StringView(key)));
    if (!plain)
        throw StorageError(QStringLiteral("la password registrata non è esadecimale"));
    return TextRules::trim(*plain);
}

void store(QStringView entry) {
    IniFile::write(passwordFile(), QLatin1StringView(section), QLatin1StringView(key),
                   scramble(normalizedEntry(entry)));
}

} // namespace Password
