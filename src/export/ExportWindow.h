#pragma once

#include "ui/HelpPages.h"

#include <QDialog>

class ExportTableModel;
struct ExportSheet;
class QLabel;
class QTableView;
class QToolButton;

// The export window of an archive: every record in a grid (one row per record, the record position
// first) and the Excel icon that writes the grid to the spreadsheet file in the program folder and
// offers to open it. The two exports are this window with their sheet and help page; neither ever
// writes to its archive.
class ExportWindow : public QDialog {
    Q_OBJECT

public:
    ExportWindow(const ExportSheet& sheet, HelpTopic help, QWidget* parent);

    QLabel* imgTitolo;
    QLabel* imgMano;
    QToolButton* cmdEsporta;
    QToolButton* cmdGuida;
    QToolButton* cmdEsci;
    QTableView* grdRecords;
    QLabel* panInfo;

    const ExportTableModel& model() const { return *m_model; }

    // Reads every record into the grid. An archive that cannot be read whole is said, and its records
    // read so far stay in view; the export then refuses to pass them off as the whole archive.
    void FormShow();
    // Asks, writes the file, says so and offers to open it.
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

    static QString exportQuestion();
    static QString openQuestion();
    static QString failureMessage();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    const ExportSheet* m_sheet;
    HelpTopic m_help;
    ExportTableModel* m_model;
    bool m_readWhole = true; // false once reading the archive failed
};
