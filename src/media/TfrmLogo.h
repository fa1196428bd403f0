#pragma once

#include <QDialog>

class ClickLabel;
class PictureFrame;
class QLabel;
class QPushButton;

// Chooses, removes or resets the shop's logo printed on the work-order sheet, kept in "Logo.bmp" in
// the program folder. Nothing is written before "Applica e chiudi".
class TfrmLogo : public QDialog {
    Q_OBJECT

public:
    explicit TfrmLogo(QWidget* parent = nullptr);

    QLabel* imgTitolo;
    PictureFrame* imgLogo;
    PictureFrame* imgTemp;
    PictureFrame* imgBianco;
    ClickLabel* imgEuro;
    ClickLabel* btnCancLogo;
    QPushButton* btnAnnulla;
    QPushButton* btnSfoglia;
    QPushButton* btnApplica;

    static QString logoPath();

    void btnSfogliaClick();
    void btnCancLogoClick();
    void imgEuroClick();
    void btnApplicaClick();

protected:
    void showEvent(QShowEvent* event) override;
};
