#pragma once

#include "backup/Backup.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The backup window: the folder backups go to, the date of the last one, "Crea copia" and
// "Ripristina…". The work runs on a worker thread with a progress bar, the window staying responsive;
// it cannot be closed meanwhile.
class TfrmCopiaSicurezza : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCopiaSicurezza(QWidget* parent = nullptr);

    QLabel* lblSpiegazione;
    QLabel* lblCartella;
    QLineEdit* txtCartella;
    QPushButton* btnSfoglia;
    QLabel* lblUltimaCopia;
    QProgressBar* prgAvanzamento;
    QLabel* lblStato;
    QPushButton* btnCrea;
    QPushButton* btnRipristina;
    QPushButton* btnChiudi;

    void btnSfogliaClick();
    void btnCreaClick();
    void btnRipristinaClick();

    bool busy() const { return m_busy; }

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Runs `work` on a worker thread while the window keeps handling events; rethrows what it threw.
    void runInWorker(const std::function<void()>& work);
    Backup::Progress progressReporter();
    void showProgress(const QString& step, qint64 done, qint64 total);
    void showLastBackup();
    bool chooseFolder();

    QString m_programFolder;
    bool m_busy = false;
};
