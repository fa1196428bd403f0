#pragma once

#include <QPlainTextEdit>

// A memo whose text cannot grow past what its record field stores. A line break is stored as CR LF,
// so it counts as two characters. Typing stops at the limit, and a paste or a drop is cut to the room
// left, so that the user sees on screen what Salva will store.
class MemoEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    MemoEdit(int maxStored, QWidget* parent = nullptr);

    // The length of `text` once stored: characters, with each line break counted twice.
    static qsizetype storedLength(QStringView text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // What the text may still grow by when the selection is replaced.
    qsizetype room() const;

    int m_maxStored;
};
