/*
 * Reads and writes text fields inside a raw record buffer in one of two encodings: NUL-terminated,
 * or a length byte followed by the characters. stored() is the single place that locates a field's
 * bytes, and both read and readFlag build on it. writeFlag goes through write, so flags are cut
 * and terminated like any text. Text crosses between bytes and QString only through Cp1252,
 * trimmed by TextRules.
 */
#include "archive/FieldCodec.h"

#include "archive/Cp1252.h"
#include "archive/TextRules.h"

#include <algorithm>
#include <cstring>

namespace FieldCodec {

QByteArrayView stored(const char* record, const FieldDef& field, FieldEncoding encoding) {
    const char* begin = record + field.offset;
    if (encoding == FieldEncoding::NulTerminated) {
        const void* zero = std::memchr(begin, 0, static_cast<size_t>(field.width));
        // With no zero byte inside the width, the whole field is the text. For example, width 10
        // with no zero gives length 10.
        const qsizetype length = zero ? static_cast<const char*>(zero) - begin : field.width;
        return {begin, length};
    }
    // A length byte above N comes from a damaged record: never read into the next field.
    const int length = std::min<int>(static_cast<unsigned char>(begin[0]), field.maxChars());
    // Example: a length byte of 200 with maxChars 30 reads only the 30 bytes after the length
    // byte.
    return {begin + 1, length};
}

QString read(const char* record, const FieldDef& field, FieldEncoding encoding) {
    return Cp1252::decode(TextRules::trim(stored(record, field, encoding)));
}

void write(char* record, const FieldDef& field, FieldEncoding encoding, QStringView text) {
    char* begin = record + field.offset;
    if (encoding == FieldEncoding::NulTerminated) {
        const QByteArray bytes = Cp1252::encode(text);
        const qsizetype length = std::min<qsizetype>(bytes.size(), field.maxChars());
        std::memcpy(begin, bytes.constData(), static_cast<size_t>(length));
        begin[length] = '\0';
        return;
    }
    const QByteArray bytes = Cp1252::encode(TextRules::trim(text));
    // 255 is the most a single length byte can hold, whatever maxChars allows.
    const qsizetype length = std::min<qsizetype>({bytes.size(), 255, field.maxChars()});
    begin[0] = static_cast<char>(length);
    std::memcpy(begin + 1, bytes.constData(), static_cast<size_t>(length));
}

std::optional<bool> readFlag(const char* record, const FieldDef& field, FieldEncoding encoding) {
    const QByteArrayView text = TextRules::trim(stored(record, field, encoding));
    if (text == QByteArrayView(flagYes))
        return true;
    if (text == QByteArrayView(flagNo))
        return false;
    return std::nullopt;
}

void writeFlag(char* record, const FieldDef& field, FieldEncoding encoding, bool value) {
    // The flag is decoded and then re-encoded by write, so its bytes get the same trimming and
    // capping as typed text.
    write(record, field, encoding, Cp1252::decode(value ? flagYes : flagNo));
}

} // namespace FieldCodec
