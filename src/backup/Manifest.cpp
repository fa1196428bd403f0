/*
 * Turns a backup's list of files (name, byte size, SHA-256 text) to and from the JSON entry stored
 * in the zip, and condenses that list into counts to show the user. toJson() writes the program
 * name, format version and creation time with the list. fromJson() refuses any document whose
 * program name, format, entries or date do not fit, throwing a BackupError that names the backup.
 * summary() derives record counts from archive sizes and counts photos and attachments by the kind
 * ShopFiles assigns each name.
 */
#include "backup/Manifest.h"

#include "archive/Layouts.h"
#include "backup/BackupError.h"
#include "backup/ShopFiles.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Written into every manifest; fromJson() refuses any other value as an unknown format.
constexpr int formatVersion = 1;

} // namespace

QString Manifest::entryName() {
    return QStringLiteral("manifest.json");
}

QByteArray Manifest::toJson() const {
    QJsonArray list;
    // JSON numbers are doubles, so sizes stay exact up to 2^53 bytes; fromJson() reads the hash
    // back only if it is 64 characters.
    for (const Entry& e : files)
        list.append(QJsonObject{{QStringLiteral("nome"), e.name},
                                {QStringLiteral("byte"), static_cast<double>(e.size)},
                                {QStringLiteral("sha256"), QString::fromLatin1(e.sha256)}});
    // "programma" is the key fromJson() checks to tell a Torvale manifest from any other JSON.
    const QJsonObject root{{QStringLiteral("programma"), QStringLiteral("Torvale")},
                           {QStringLiteral("formato"), formatVersion},
                           {QStringLiteral("creata"), created.toString(Qt::ISODate)},
                           {QStringLiteral("file"), list}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

Manifest Manifest::fromJson(const QByteArray& json, const QString& backupName) {
    // Only builds the error; each caller throws it, so every message carries the backup's name in
    // native separators.
    const auto damaged = [&](const QString& why) {
        return BackupError(QStringLiteral("Attenzione: la copia di sicurezza %1 è danneggiata o non è una "
                                          "copia di Torvale: %2.")
                               .arg(QDir::toNativeSeparators(backupName), why));
    };
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // object() is empty when parsing failed or the top level is not an object, so the "programma"
    // test also rejects a JSON array.
    const QJsonObject root = document.object();
    if (error.error != QJsonParseError::NoError ||
        root.value(QStringLiteral("programma")).toString() != QLatin1String("Torvale"))
        throw damaged(QStringLiteral("l'elenco di controllo %1 non è leggibile").arg(entryName()));
    // toInt() gives 0 for a missing or non-integer value, which fails this test too.
    if (root.value(QStringLiteral("formato")).toInt() != formatVersion)
        throw damaged(QStringLiteral("l'elenco di controllo è di un formato sconosciuto"));
    Manifest manifest;
    manifest.created = QDateTime::fromString(root.value(QStringLiteral("creata")).toString(), Qt::ISODate);
    // A missing "file" array yields an empty list, which is accepted as long as the date is valid.
    for (const QJsonValue value : root.value(QStringLiteral("file")).toArray()) {
        const QJsonObject o = value.toObject();
        // A missing or non-numeric "byte" becomes -1 and is refused below; a fractional value is
        // truncated, 12.7 to 12.
        Entry e{o.value(QStringLiteral("nome")).toString(),
                static_cast<qint64>(o.value(QStringLiteral("byte")).toDouble(-1)),
                o.value(QStringLiteral("sha256")).toString().toLatin1()};
        // Only the hash length is checked here; its characters are not.
        if (e.name.isEmpty() || e.size < 0 || e.sha256.size() != 64)
            throw damaged(QStringLiteral("l'elenco di controllo ha una voce non valida"));
        manifest.files.append(e);
    }
    // Checked after the entries, so a bad entry is the error reported first.
    if (!manifest.created.isValid())
        throw damaged(QStringLiteral("l'elenco di controllo non porta la data della copia"));
    return manifest;
}

// Linear search; with duplicate names the first entry wins. The pointer refers into files and
// lasts only while files is unchanged.
const Manifest::Entry* Manifest::find(const QString& name) const {
    for (const Entry& e : files) {
        if (e.name == name)
            return &e;
    }
    return nullptr;
}

Manifest::Summary Manifest::summary() const {
    Summary s;
    for (const Entry& e : files) {
        // Names ShopFiles does not recognise fall under Settings and are not counted.
        switch (ShopFiles::kindOf(e.name).value_or(ShopFiles::Kind::Settings)) {
        case ShopFiles::Kind::Archive:
            for (const Layout* layout : Layouts::all()) {
                if (e.name == QLatin1StringView(layout->fileName)) {
                    // Integer division drops a trailing partial record: 1000 bytes with a 256-byte
                    // record give 3. Any archive other than interventi and clienti is counted as
                    // vehicles.
                    const qint64 records = e.size / layout->recordSize;
                    (layout == &Layouts::interventi() ? s.workOrders
                     : layout == &Layouts::clienti()  ? s.clients
                                                      : s.vehicles) = records;
                }
            }
            break;
        case ShopFiles::Kind::Photo:
            ++s.photos;
            break;
        case ShopFiles::Kind::Attachment:
            ++s.attachments;
            break;
        case ShopFiles::Kind::Settings:
            break;
        }
    }
    return s;
}

QString describe(const Manifest::Summary& s) {
    return QStringLiteral("Schede interventi: %1\nClienti: %2\nVeicoli: %3\nFoto: %4\nAllegati: %5")
        .arg(s.workOrders)
        .arg(s.clients)
        .arg(s.vehicles)
        .arg(s.photos)
        .arg(s.attachments);
}
