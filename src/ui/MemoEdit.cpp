#include "ui/MemoEdit.h"

#include <QKeyEvent>
#include <QMimeData>

namespace {
bool isLineBreak(QChar c) {
    // The selection of a text cursor marks its line breaks with the paragraph separator.
    return c == u'\n' || c == QChar::ParagraphSeparator;
}
} // namespace

MemoEdit::MemoEdit(int maxStored, QWidget* parent)
    : QPlainTextEdit(parent)
    , m_maxStored(maxStored) {}

qsizetype MemoEdit::storedLength(QStringView text) {
    qsizetype length = 0;
    for (const QChar c : text)
        length += isLineBreak(c) ? 2 : 1;
    return length;
}

qsizetype MemoEdit::room() const {
    return m_maxStored - storedLength(toPlainText()) + storedLength(textCursor().selectedText());
}

void MemoEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool types = !typed.isEmpty() && (typed.front().unicode() >= 32 || enter);
    if (types && room() < (enter ? 2 : storedLength(typed))) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MemoEdit::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // Text from other programs may break its lines with CR LF or CR: each is one line break here.
    QString text = source->text();
    text.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n")).replace(u'\r', u'\n');
    const qsizetype available = room();
    qsizetype kept = 0;
    qsizetype used = 0;
    for (; kept < text.size(); ++kept) {
        const qsizetype cost = isLineBreak(text.at(kept)) ? 2 : 1;
        if (used + cost > available)
            break;
        used += cost;
    }
    // Never leave half of a character that takes two code units.
    if (kept > 0 && kept < text.size() && text.at(kept - 1).isHighSurrogate())
        --kept;
    QMimeData cut;
    cut.setText(text.left(kept));
    QPlainTextEdit::insertFromMimeData(&cut);
}
