#pragma once

#include "report/PreparedPage.h"

#include <QDialog>
#include <QImage>
#include <vector>

class QLabel;
class QPushButton;
class PictureFrame;

// What the work-order sheet's print window and preview window share: the same page description,
// the logo reloaded at every opening, the owner's controls read at the moment of printing. They
// differ only in their texts and their final action.
class SheetPrintWindow : public QDialog {
    Q_OBJECT

public:
    struct Texts {
        QString caption;
        QString button;
        QString pictureTitle;
        QString pictureText;
        QString failure;
        QRect picture; // the explanatory picture's place in the window
    };

    QLabel* panSfondo;
    QLabel* imgSpiegazione;
    PictureFrame* imgLogo; // the logo to print (hidden)
    PictureFrame* imgTemp; // the default logo (hidden)
    QPushButton* btnAnnulla;
    QPushButton* btnStampa;

    // The explanatory picture: a title and a short text, drawn on white.
    static QImage explanation(QSize size, const QString& title, const QString& text);

protected:
    SheetPrintWindow(QWidget* owner, Texts texts);

    // Prints or previews the prepared pages; throws on failure.
    virtual void output(const std::vector<report::PreparedPage>& pages) = 0;

    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FormShow();
    void btnAnnullaClick();
    void btnStampaClick();

    Texts m_texts;
};
