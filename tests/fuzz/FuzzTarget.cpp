// One fuzz target for what the program reads from files others may have written: the record
// decoders of the three archives (fields, flags, summary lines, search keys) and the INI and
// password readers. The first byte of an input picks what the rest is fed to. Besides never reading
// outside a buffer (the sanitizers watch that), the decoders must keep their promises: every byte
// decodes to one character and back, a field written with the text read from it reads the same,
// a password reads back as stored, a value set in an INI file reads back from the saved bytes.
#include "archive/ClientLists.h"
#include "archive/Cp1252.h"
#include "archive/FieldCodec.h"
#include "archive/FleetLists.h"
#include "archive/IniFile.h"
#include "archive/Layouts.h"
#include "archive/Password.h"
#include "archive/RecordFilter.h"
#include "archive/StorageError.h"
#include "archive/SummaryLine.h"
#include "archive/WorkOrderLists.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void require(bool promise, const char* what) {
    if (!promise) {
        std::fprintf(stderr, "promise broken: %s\n", what);
        std::abort();
    }
}

void decodeRecord(const Layout& layout, const SummaryLine* const* lines, const std::uint8_t* data,
                  std::size_t size) {
    // Exactly one record: anything read past it is a sanitizer report.
    std::vector<char> record(static_cast<std::size_t>(layout.recordSize));
    std::memcpy(record.data(), data, std::min(size, record.size()));
    RecordFilter filter(layout);
    int keyField = 0;
    for (const FieldDef& field : layout.fields) {
        const QByteArrayView stored = FieldCodec::stored(record.data(), field, layout.encoding);
        require(stored.size() <= field.width, "a field's text stays inside the field");
        require(Cp1252::encode(Cp1252::decode(stored)) == stored,
                "every byte decodes to one character and back");
        const QString text = FieldCodec::read(record.data(), field, layout.encoding);
        (void)FieldCodec::readFlag(record.data(), field, layout.encoding);

        // A text the field can hold reads back as written (a work-order field without its zero
        // byte reads one character more than a write stores).
        if (text.size() <= field.maxChars()) {
            std::vector<char> copy = record;
            FieldCodec::write(copy.data(), field, layout.encoding, text);
            require(FieldCodec::read(copy.data(), field, layout.encoding) == text,
                    "a field reads as written");
        }
        // The field's own text, as a search key, finds the record (a blank key takes no part).
        if (keyField++ % 7 == 0)
            filter.add(static_cast<int>(&field - layout.fields.data()),
                       Cp1252::decode(stored.first(std::min<qsizetype>(5, stored.size()))));
    }
    require(filter.matches(record.data()), "a record matches keys taken from its own fields");
    for (const SummaryLine* const* line = lines; *line; ++line) {
        const QString built = (*line)->build(record.data());
        QByteArray bytes;
        (*line)->buildBytes(record.data(), bytes);
        require(Cp1252::decode(bytes) == built, "a line's bytes and its text agree");
    }
}

void readSettings(const std::uint8_t* data, std::size_t size) {
    try {
        const auto ini =
            IniFile::fromBytes(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
        const QString stored =
            ini->value(QLatin1StringView(Password::section), QLatin1StringView(Password::key));
        if (const std::optional<QString> plain = Password::unscramble(stored))
            require(Password::unscramble(Password::scramble(*plain)) == *plain,
                    "a password reads back as stored");
        (void)ini->value(QStringLiteral("Numerazione Contratti"), QStringLiteral("Inizio"));

        const QString value = Password::scramble(stored.left(40));
        ini->setValue(QStringLiteral("Numerazione Contratti"), QStringLiteral("Inizio"), value);
        const auto again = IniFile::fromBytes(ini->bytes());
        require(again->value(QStringLiteral("Numerazione Contratti"), QStringLiteral("Inizio")) == value,
                "a value set reads back from the saved file");
    } catch (const StorageError&) {
        // Text that is no INI file: reported, as the windows report it.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    static const SummaryLine* const workOrderLines[] = {&WorkOrderLists::summaryLine(), nullptr};
    static const SummaryLine* const clientLines[] = {&ClientLists::searchLine(), &ClientLists::callBackLine(),
                                                     nullptr};
    static const SummaryLine* const vehicleLines[] = {&FleetLists::searchLine(), nullptr};
    switch (data[0] % 4) {
    case 0:
        decodeRecord(Layouts::interventi(), workOrderLines, data + 1, size - 1);
        break;
    case 1:
        decodeRecord(Layouts::clienti(), clientLines, data + 1, size - 1);
        break;
    case 2:
        decodeRecord(Layouts::autoparco(), vehicleLines, data + 1, size - 1);
        break;
    default:
        readSettings(data + 1, size - 1);
    }
    return 0;
}
