#pragma once

#include "platform/FileDialogs.h"
#include "platform/Messages.h"

#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

class QListView;
class QWidget;

struct ShownMessage {
    MessageKind kind;
    QString text;
};

// Stands in for the user at the desktop seams for one test: answers message boxes (recording kind
// and text), hands other modal dialogs to `onDialog`, answers file dialogs from a queue and records
// what the program asked the desktop to open. Everything is restored on destruction.
class UiFakes {
public:
    UiFakes();
    ~UiFakes();

    std::vector<ShownMessage> messages;
    // Buttons to press on the next message boxes, in order; past the end the default button.
    std::deque<QMessageBox::StandardButton> answers;

    // Drives any other modal dialog and returns its result; unset, such a dialog fails the test.
    std::function<int(QDialog&)> onDialog;

    std::deque<QString> fileAnswers; // empty text: the user cancelled
    std::vector<FileDialogs::Request> fileRequests;

    QStringList opened; // texts handed to the desktop's "open"

    // The text of the only message shown; fails the test unless exactly one was shown.
    QString onlyMessage() const;
};

// Types `text` into `widget` as key events carrying the text (QTest::keyClicks cannot send accented
// letters or the euro sign).
void typeText(QWidget* widget, const QString& text);

// Double-clicks line `row` of a list as a user does: the first click selects it.
void doubleClickLine(QListView* list, int row);

// What `act` opens, one "class|caption|tag in lblMemory" a dialog, every dialog closed at once;
// checks that each is owned by `owner`.
QStringList dialogsOpened(UiFakes& ui, const QWidget* owner, const std::function<void()>& act);
