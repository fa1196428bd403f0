/*
 * Installs hooks at the ModalRunner, FileDialogs and TMisc seams that answer for the user while a
 * UiFakes lives, and removes them on destruction. Message boxes are recorded and clicked from the
 * `answers` queue, other modal dialogs go to `onDialog`, file dialogs take their answers from
 * `fileAnswers`, and commands handed to TMisc are collected. The free helpers drive widgets with
 * synthetic input and gather the dialogs an action opens.
 */
#include "support/UiFakes.h"

#include "platform/ModalRunner.h"
#include "platform/OpenURL.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

UiFakes::UiFakes() {
    ModalRunner::setHook([this](QDialog& dialog) -> int {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            messages.push_back({Messages::kindOf(*box), Messages::givenText(*box)});
            // With the queue empty the answer stays NoButton, which picks the box's default button
            // below; a box without a default button fails the test.
            QMessageBox::StandardButton answer = QMessageBox::NoButton;
            if (!answers.empty()) {
                answer = answers.front();
                answers.pop_front();
            }
            QAbstractButton* button = answer != QMessageBox::NoButton
                                          ? box->button(answer)
                                          : static_cast<QAbstractButton*>(box->defaultButton());
            EXPECT_NE(button, nullptr) << "no such button on the box: " << box->text().toStdString();
            if (button)
                button->click();
            // The box's result after the click stands for what the program would have got from
            // running it.
            return box->result();
        }
        if (onDialog)
            return onDialog(dialog);
        ADD_FAILURE() << "unexpected modal dialog: " << dialog.windowTitle().toStdString();
        return QDialog::Rejected;
    });
    FileDialogs::setHook([this](const FileDialogs::Request& request) {
        fileRequests.push_back(request);
        // An empty queue answers an empty string, which the program reads as a cancelled dialog.
        if (fileAnswers.empty())
            return QString();
        QString answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    });
    TMisc::setHook([this](const QString& command) { opened << command; });
}

UiFakes::~UiFakes() {
    ModalRunner::setHook({});
    FileDialogs::setHook({});
    TMisc::setHook({});
}

// Returns the last message even when several were shown, so a failed count still leaves text to
// compare.
QString UiFakes::onlyMessage() const {
    EXPECT_EQ(messages.size(), 1u);
    return messages.empty() ? QString() : messages.back().text;
}

void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // Key code 0 with the character as the event's text, so the widget inserts the text itself
        // and accented letters and the euro sign get through.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

void doubleClickLine(QListView* list, int row) {
    // Clicks the centre of the row's rectangle on the viewport, where the view takes its mouse
    // events.
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

QStringList dialogsOpened(UiFakes& ui, const QWidget* owner, const std::function<void()>& act) {
    QStringList opened;
    // The lambda holds `opened` and `owner` by reference, so onDialog is cleared before returning;
    // a dialog opened later would otherwise write through references to gone locals.
    ui.onDialog = [&](QDialog& dialog) {
        const auto* memory = dialog.findChild<QLabel*>(QStringLiteral("lblMemory"));
        opened << QStringList{QString::fromLatin1(dialog.metaObject()->className()), dialog.windowTitle(),
                              memory ? memory->text() : QString()}
                      .join(QLatin1Char('|'));
        EXPECT_EQ(dialog.parentWidget(), owner);
        // Rejecting closes each dialog at once so that `act` carries on.
        return int(QDialog::Rejected);
    };
    act();
    ui.onDialog = nullptr;
    return opened;
}
