#pragma once

#include "lists/ListFind.h"

#include <QDialog>
#include <QSize>
#include <QString>

class ArchiveFile;
class QHBoxLayout;
class QLabel;
class Record;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class SummaryLine;
class SummaryLines;
class SummaryList;

// What every list window shares: a fixed-size dialog centred on the screen; the summary list with its
// hint line, its find (Trova), its printout (Stampa) and Chiudi; a double click that opens the chosen
// line in the window that opened the list (its owner) and closes the list. A window adds its own
// panels and columns, and fills the list when it is shown.
class SummaryListWindow : public QDialog {
    Q_OBJECT

public:
    SummaryList* lstRecords;
    QLabel* lblRigo03;
    QLineEdit* txtTrova;
    QPushButton* btnTrova;
    QPushButton* btnStampa;
    QPushButton* btnChiudi;

    // Forgets the last find, clears the find box and the selection; a window fills its list here.
    virtual void FormShow();
    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();

protected:
    struct Setup {
        QString objectName;
        QString title;
        QSize size;
        // The printout's report name and the title printed above the lines.
        QString reportName;
        QString printedTitle;
        // The line the list shows, which also opens a line in the owner (unless the window opens its
        // rows itself: see openRow).
        const SummaryLine* line;
    };

    SummaryListWindow(QWidget* owner, Setup setup);

    // Creates the list part in `container` and lays it out there: the list, `hint` under it, then the
    // find box and the buttons. A window may insert lines of its own into the layout returned.
    QVBoxLayout* buildListPart(QWidget* container, const QString& hint);

    // Fills the list with what `scan` finds in the archive of the list's line. A list that cannot be
    // read to its end shows what was read, without a word; one whose archive does not open stays as it
    // was.
    void fillSilently(void (*scan)(ArchiveFile&, SummaryLines&));

    // The window that an opened line is shown in, or nullptr to show it nowhere: the owner.
    virtual QWidget* lineTarget() const;
    // Shows the record of the list's `row` in `target`: by default every record whose line is the
    // row's text (Setup::line), each handed over by openRecord. Throws as RecordDisplay does; the
    // window closes whatever happens.
    virtual void openRow(QWidget* target, qsizetype row);
    // Hands one record of the opened line to `target`: by default the whole record, shown as the
    // browse commands show it. Called for each record with the chosen line, the last one last.
    virtual void openRecord(QWidget* target, const Record& record, qint64 position);
    // The title printed above the lines (by default Setup::printedTitle).
    virtual QString printedTitle() const;

    // Another command in the row of buttons, before Stampa.
    void addCommand(QPushButton* button);

    // A command button of a list window.
    static QPushButton* newButton(QWidget* parent, const char* name, const QString& text);

    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    Setup m_setup;
    ListFind m_find;
    QHBoxLayout* m_commands = nullptr;
};
