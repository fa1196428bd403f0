/*
 * Wraps a SimpleIni document behind a pimpl and keeps its bytes unconverted (SI_NO_CONVERSION).
 * Sections, keys and values are translated between QString and Windows-1252 at each call. The path
 * constructor reads through RegularFile and treats a missing file as empty. fromBytes parses
 * memory instead and leaves the path empty. Every failure becomes a StorageError naming the path.
 * save() hands bytes(), which turns each bare LF of SimpleIni's output into CR LF, to AtomicFile.
 */
#include "archive/IniFile.h"

#include "archive/AtomicFile.h"
#include "archive/Cp1252.h"
#include "archive/RegularFile.h"
#include "archive/StorageError.h"

#include <QFile>

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <string>

struct IniFile::Impl {
    // SimpleIni's UTF-8, multi-key and multi-line options are all off: bytes are taken as they
    // are, each key has one value, and values span one line.
    CSimpleIniA ini{false, false, false};
};

namespace {

std::string encoded(const QString& text) {
    return Cp1252::encode(text).toStdString();
}

[[noreturn]] void fail(const QString& what) {
    throw StorageError(what);
}

} // namespace

IniFile::IniFile()
    : d(std::make_unique<Impl>()) {
    // Written by Windows programs and edited by hand: no spaces around "=", CR LF on saving.
    d->ini.SetSpaces(false);
}

std::unique_ptr<IniFile> IniFile::fromBytes(QByteArrayView bytes) {
    // Built with new rather than make_unique because the default constructor is private.
    std::unique_ptr<IniFile> ini(new IniFile);
    ini->load(bytes);
    return ini;
}

void IniFile::load(QByteArrayView bytes) {
    if (d->ini.LoadData(bytes.data(), static_cast<size_t>(bytes.size())) < 0)
        fail(QStringLiteral("impossibile interpretare %1").arg(m_path));
}

IniFile::IniFile(const QString& path)
    : IniFile() {
    m_path = path;
    QFile file(path);
    bool missing = false;
    const QString why = RegularFile::open(file, QIODevice::ReadOnly, RegularFile::Create::No, &missing);
    // A missing file leaves an empty document, so value() yields fallbacks and a later save()
    // creates the file.
    if (missing)
        return;
    if (!why.isEmpty())
        fail(QStringLiteral("impossibile leggere %1: %2").arg(path, why));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        fail(QStringLiteral("impossibile leggere %1: %2").arg(path, file.errorString()));
    load(bytes);
}

IniFile::~IniFile() = default;

QString IniFile::value(const QString& section, const QString& key, const QString& fallback) const {
    // A null default tells an absent key apart from an empty value, so only a missing key gives
    // the fallback.
    const char* v = d->ini.GetValue(encoded(section).c_str(), encoded(key).c_str(), nullptr);
    return v ? Cp1252::decode(QByteArrayView(v)) : fallback;
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value) {
    if (d->ini.SetValue(encoded(section).c_str(), encoded(key).c_str(), encoded(value).c_str()) < 0)
        fail(QStringLiteral("impossibile scrivere un valore in %1").arg(m_path));
}

void IniFile::save() const {
    AtomicFile::write(m_path, bytes());
}

QByteArray IniFile::bytes() const {
    std::string text;
    if (d->ini.Save(text) < 0)
        fail(QStringLiteral("impossibile comporre %1").arg(m_path));
    QByteArray out;
    // Reserves about one extra byte in sixteen for the carriage returns added below.
    out.reserve(static_cast<qsizetype>(text.size() + text.size() / 16));
    for (char c : text) {
        // The previous output byte is checked so an existing CR LF is not doubled: "a=1\n" becomes
        // "a=1\r\n", and "a=1\r\n" stays as it is.
        if (c == '\n' && (out.isEmpty() || out.back() != '\r'))
            out.append('\r');
        out.append(c);
    }
    return out;
}

QString IniFile::read(const QString& path, const QString& section, const QString& key,
                      const QString& fallback) {
    return IniFile(path).value(section, key, fallback);
}

void IniFile::write(const QString& path, const QString& section, const QString& key, const QString& value) {
    // Loads, changes and saves the whole file, so other keys are kept. Each call re-reads the file
    // from disk.
    IniFile ini(path);
    ini.setValue(section, key, value);
    ini.save();
}
