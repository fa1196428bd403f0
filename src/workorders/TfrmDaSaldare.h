#pragma once

#include "ui/ListFind.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class SummaryList;

// Lists every work-order sheet whose bill is still to be paid, one line each, built afresh at every
// opening; a double click opens a sheet in the window that opened the list (its owner).
class TfrmDaSaldare : public QDialog {
    Q_OBJECT

public:
    explicit TfrmDaSaldare(QWidget* owner = nullptr);

    static inline const QString reportName = QStringLiteral("Riepilogo conti non saldati");
    static inline const QString printedTitle = QStringLiteral("Riepilogo conti non saldati");

    SummaryList* lstRecords;
    QLabel* lblRigo03;
    QLineEdit* txtTrova;
    QPushButton* btnTrova;
    QPushButton* btnStampa;
    QPushButton* btnChiudi;

    void FormShow();
    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    ListFind m_find;
};
