#pragma once

#include <QDialog>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Sets the number of the first sheet of an empty archive ("Inizio" in "Contratti.ini"); Nuovo
// proposes that number plus the sheets already archived.
class TfrmNumerazione : public QDialog {
    Q_OBJECT

public:
    explicit TfrmNumerazione(QWidget* parent = nullptr);

    QGroupBox* grpNumerazione;
    QLineEdit* txtInizio;
    QFrame* effInizio;
    QPushButton* btnApplica;
    QPushButton* btnAnnulla;
    QLabel* lblMemory;

    static QString startPath();
    // The stored numbering start as written; empty when the file or the key is missing or the file
    // cannot be read (both count as a start of 1).
    static QString readStart();

    // The start as the field shows it once left: a whole number, "1" when empty or not a number.
    static QString normalizedStart(const QString& text);

    void txtInizioExit();
    void btnApplicaClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
