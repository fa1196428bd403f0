#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

// The lines of a list, kept as the Windows-1252 bytes they were built from: one buffer for all of
// them. A list of every sheet holds a hundred thousand lines, and a view shows a few dozen, so a line
// is decoded only when it is looked at. Every byte decodes to exactly one character and back, so a
// line's bytes and its text say the same thing, character for character.
class SummaryLines {
public:
    SummaryLines() = default;
    // The texts stored in Windows-1252; a character the code page lacks becomes "?".
    explicit SummaryLines(const QStringList& texts);

    qsizetype size() const { return static_cast<qsizetype>(m_ends.size()); }
    bool isEmpty() const { return m_ends.empty(); }

    QByteArrayView bytes(qsizetype row) const;
    QString text(qsizetype row) const;
    QStringList texts() const;

    // The length of the longest line, in characters (one a byte).
    qsizetype longest() const { return m_longest; }

    void reserve(qsizetype lines, qsizetype bytes);
    void append(QByteArrayView line);
    // Room for a line of `length` bytes at the end, to be written in place.
    char* appendUninitialized(qsizetype length);
    void clear();

    // Puts the lines in the order of the client and vehicle lists: ascending byte by byte, the letters
    // a to z compared as their capitals and every other byte by its Windows-1252 code (so "é" comes
    // after "Z" and "€" before "à"); a line that is the beginning of another comes first; lines equal
    // in this order keep the order they had, which is the archive's.
    void sort();

    friend bool operator==(const SummaryLines& a, const SummaryLines& b) {
        return a.m_ends == b.m_ends && a.m_bytes == b.m_bytes;
    }

private:
    QByteArray m_bytes;
    std::vector<qsizetype> m_ends; // where each line ends in m_bytes
    qsizetype m_longest = 0;
};
