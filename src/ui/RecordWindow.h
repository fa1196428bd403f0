#pragma once

#include "archive/Record.h"
#include "platform/Messages.h"
#include "platform/ModalRunner.h"
#include "ui/ApplicationWindow.h"

#include <QFont>
#include <QList>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
struct Layout;

// An application window that shows one record of its archive at a time. Its only link to the archive
// is `lblPosizione`: empty while the record on screen is new, otherwise the position of the record on
// screen; every command decides from that label alone and keeps no position anywhere else.
//
// What the three applications share lives here: the browse commands, Salva (the required fields in
// their order, then update or append), the steps of Duplica that every window takes, the status line
// `panInfo` that shows the status text of the command under the mouse, the hidden attachment labels,
// the look of the window (HouseStyle), and the archive guard around each command. A window builds its
// controls, places the ones made here, and fills in what is its own (showRecord, duplicateRecord,
// and the hooks below).
class RecordWindow : public ApplicationWindow {
    Q_OBJECT

public:
    // Made here; the window puts them where it wants them (panInfo goes in the status bar).
    QLabel* lblPosizione;
    QLabel* panInfo;
    // Takes the focus at the start of Salva, so that the field being typed is left first. It has no
    // size and no place in the tab order, but stays visible: a hidden widget cannot hold the focus.
    QPushButton* btnFocus;
    // The attachments of the record on screen (file names and descriptions), never visible.
    QLabel* lblFile01;
    QLabel* lblFile02;
    QLabel* lblFile03;
    QLabel* lblDesc01;
    QLabel* lblDesc02;
    QLabel* lblDesc03;

    void cmdSalvaClick();
    void cmdDuplicaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();

    // Shows an archived record: every field, the position in `lblPosizione`, and whatever else the
    // window shows with it (photos). The list windows that open a record go the same way.
    virtual void showRecord(const Record& record, qint64 position) = 0;

    // What a browse command does from the trimmed position label and the record count: stay where it
    // is, tell that the archive is empty, or show the record at `target`. Throws StorageError when the
    // label must be read as a number and is not one.
    enum class Browse { First, Previous, Next, Last };
    struct BrowseStep {
        enum class Kind { Stay, Empty, Show } kind = Kind::Stay;
        qint64 target = 0;
    };
    static BrowseStep browseStep(Browse command, const QString& label, qint64 count);

    // A whole number written in a label or a settings file; anything else throws StorageError, so
    // the command's guard reports it.
    static qint64 wholeNumber(const QString& text);

    static QString emptyArchiveMessage();

protected:
    // Opens `Dialog` owned by this window and waits until it closes: the windows a command opens reach
    // this one through their owner, and close with it.
    template <class Dialog> void openOwned() {
        Dialog dialog(this);
        ModalRunner::exec(dialog);
    }
    // The same, with the word that tells the dialog who opened it in its caller tag (`lblMemory`).
    template <class Dialog> void openOwned(const QString& callerTag) {
        Dialog dialog(this);
        dialog.lblMemory->setText(callerTag);
        ModalRunner::exec(dialog);
    }

    struct RequiredField {
        QLineEdit* field;
        QString warning;
    };

    struct Commands {
        // Salva stops at the first of these whose trimmed text is empty, tells its warning and puts
        // the focus there.
        std::vector<RequiredField> required;
        // The kind of box that tells an archive failure of Salva; the other commands use an error box.
        MessageKind saveFailure = MessageKind::Error;
    };

    RecordWindow(QWidget* parent, const QString& objectName, const QString& title, const Layout& layout);

    // Adds rules for the window's own controls to the house style of its central widget `panSfondo`
    // (which the window fills); colours may be named as HouseStyle::sheet() reads them.
    void addStyle(const QString& rules);

    // The command bar along the top, `panComandi`: the groups of commands left to right with a
    // separator `sepComandi` between two groups, then `end` at the right edge. `lblPosizione` may
    // stand in a group, between the browse commands.
    QFrame* commandBar(const QList<QList<QWidget*>>& groups, const QList<QWidget*>& end);

    // Captions small and plain, field contents larger and bold, the position larger still: what was
    // typed stands out. Returns the fields' font.
    QFont setHouseFonts(const QList<QWidget*>& fields);

    // Set once the window's controls exist.
    void setCommands(Commands commands);

    // Runs a command's archive work inside the archive guard; true when it ran to its end.
    bool guarded(MessageKind failure, const std::function<void()>& work);

    // Salva has moved the focus away from `typing`: run the leave handling that the field would get.
    virtual void fieldLeft(QWidget* typing);
    // After a successful Salva, before the confirmation: what is stored beside the record (photos).
    // `lblPosizione` holds the record's position. A warning returned is shown after the confirmation
    // (the record is saved whatever it says).
    virtual QString afterSave();
    // Duplica's own steps, once the attachment labels and the position are emptied, inside the
    // command's guard: the window's fields, pictures and focus.
    virtual void duplicateRecord() = 0;

    // The shared part of emptying the window for a new record (Nuovo, showing the window): every
    // field's control but those in `keep` emptied or cleared, the attachments included, and the
    // position label emptied.
    void clearRecord(std::initializer_list<QStringView> keep = {});
    void clearAttachments();

    bool event(QEvent* event) override;

private:
    void browse(Browse command);

    const Layout& m_layout;
    Record m_buffer;
    Commands m_commands;
};
