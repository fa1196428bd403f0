#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

class QWidget;
class SummaryLines;
class SummaryList;

// Find in a list window: the next line that contains a word. The same word again continues after
// the selected line and wraps from the last line to the first, so pressing Trova repeatedly steps
// through every matching line; a new word starts again from the first line. The word and the lines
// are compared with the letters A to Z folded and everything else, accented letters included, as it is.
class ListFind {
public:
    // Each window remembers its last word until it is shown again.
    void forget() { m_previous.clear(); }

    // The find on `list` with the word as typed (not trimmed). An empty list gets the plain message
    // "Ricerca non applicabile: la lista non contiene nessuna voce."; a word found nowhere leaves the
    // selection where it was. Nothing else is ever reported.
    void run(QWidget* window, SummaryList& list, const QString& word);

    // The row that the find selects in `lines` (not empty) from the selected row `selected` (a valid
    // row), or -1 when no line contains `lowerWord`. `continuing`: the same word as the last find.
    static qsizetype next(const QStringList& lines, qsizetype selected, QStringView lowerWord,
                          bool continuing);
    // The same on the lines' bytes, with exactly the same answer: the word is converted to the code
    // page once, and a word with a character the code page lacks is in no line.
    static qsizetype next(const SummaryLines& lines, qsizetype selected, QStringView lowerWord,
                          bool continuing);

    // Whether `lowerWord` (lower-cased) occurs in `line`, comparing A to Z without case.
    static bool contains(QStringView line, QStringView lowerWord);

    static QString emptyListMessage();

private:
    QString m_previous;
};
