#pragma once

#include <QWidget>

class ClickLabel;
class QFrame;
class QLabel;

// The launcher: three tiles open the three applications; the pictures below open the help, the
// maker's card and web site, the backup window, or end the program.
class TfrmAvvio : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget* parent = nullptr);

    QWidget* panStage;
    QFrame* shpTestata;
    QFrame* shpStriscia;
    QFrame* shpPiede;
    QLabel* imgTitolo;
    QFrame* shpApp01;
    QFrame* shpApp02;
    QFrame* shpApp03;
    ClickLabel* imgApp01;
    ClickLabel* imgApp02;
    ClickLabel* imgApp03;
    ClickLabel* btnApp01;
    ClickLabel* btnApp02;
    ClickLabel* btnApp03;
    ClickLabel* imgGuida;
    ClickLabel* imgCopyright;
    ClickLabel* imgSito;
    ClickLabel* imgCopia;
    ClickLabel* imgEsci;

    void imgApp01Click();
    void imgApp02Click();
    void imgApp03Click();
    void imgGuidaClick();
    void imgCopyrightClick();
    void imgSitoClick();
    void imgCopiaClick();
    void imgEsciClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void openApplication(QWidget* window);
    // Ends the program, first offering a backup when the last one is older than the settings allow.
    void leave();
};

extern TfrmAvvio* frmAvvio;
