#pragma once

#include <QMainWindow>

class QLineEdit;

// The work-order application's window: one sheet on screen, its photos and its commands.
class TfrmInterventi : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmInterventi(QWidget* parent = nullptr);
    ~TfrmInterventi() override;

    QLineEdit* txtAzienda = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void loadLetterhead();
    void storeLetterhead();
};

extern TfrmInterventi* frmInterventi;
