#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>

// An INI file as the program's settings and password files are written: keys literally as they
// stand (spaces included), values in Windows-1252, sections and keys found without regard to case.
// Saving keeps every other section, key and comment, and replaces the file atomically.
class IniFile {
public:
    // Loads the file; a missing file is an empty one. Throws StorageError when it cannot be read.
    explicit IniFile(const QString& path);
    ~IniFile();

    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    // An INI text already in memory, read as the constructor reads a file's bytes; throws StorageError
    // when it cannot be parsed.
    static std::unique_ptr<IniFile> fromBytes(QByteArrayView bytes);

    QString value(const QString& section, const QString& key, const QString& fallback = {}) const;
    void setValue(const QString& section, const QString& key, const QString& value);

    // Writes the whole file through a temporary copy; throws StorageError on any failure, leaving the
    // file as it was.
    void save() const;
    // The bytes save() writes.
    QByteArray bytes() const;

    // One-call forms for the common single-value reads and writes.
    static QString read(const QString& path, const QString& section, const QString& key,
                        const QString& fallback = {});
    static void write(const QString& path, const QString& section, const QString& key, const QString& value);

private:
    IniFile();
    void load(QByteArrayView bytes);

    struct Impl;
    std::unique_ptr<Impl> d;
    QString m_path;
};
