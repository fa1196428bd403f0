#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// The list that travels inside every backup: when it was made and, for each file, its name, size
// and SHA-256. A backup is good only when every entry matches it and it names every entry.
struct Manifest {
    struct Entry {
        QString name;
        qint64 size = 0;
        QByteArray sha256; // 64 lower-case hexadecimal digits
    };

    // What a backup holds, as the messages tell it.
    struct Summary {
        qint64 workOrders = 0;
        qint64 clients = 0;
        qint64 vehicles = 0;
        qint64 photos = 0;
        qint64 attachments = 0;
    };

    QDateTime created;
    QList<Entry> files;

    // The manifest's own name inside the zip.
    static QString entryName();

    QByteArray toJson() const;
    // Throws BackupError (with the backup's name in its text) when `json` is not a manifest.
    static Manifest fromJson(const QByteArray& json, const QString& backupName);

    const Entry* find(const QString& name) const;
    Summary summary() const;
};

// The summary as lines of "Schede interventi: 12" and so on.
QString describe(const Manifest::Summary& summary);
