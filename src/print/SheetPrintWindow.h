#pragma once

#include "report/ReportModel.h"

#include <QDialog>
#include <QImage>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class PictureFrame;

// The small window between a record window's Stampa or Anteprima and the printout: an explanatory
// picture, Annulla and the button that prints or previews. What it prints comes as a parameter (a
// page builder reading the record in the window that opened it, its owner), so a print window of any
// record is its texts, its sheet and its output. The picture it prints beside the record (`imgLogo`)
// is taken when the window is shown; when none can be had, the default one (`imgTemp`) is printed.
class SheetPrintWindow : public QDialog {
    Q_OBJECT

public:
    // What a print window prints.
    struct Sheet {
        QString reportName; // the document's name in the print queue and the preview's title
        // The picture to print as `imgLogo`, read when the window is shown; null for the default.
        std::function<QImage(const QWidget* owner)> picture;
        // The page description filled from the owner's record and the picture. Throws on failure.
        std::function<std::unique_ptr<report::Report>(const QWidget* owner, const QImage& picture)> build;
    };

    enum class Output { Print, Preview };

    struct Texts {
        QString caption;
        QString button;
        QString pictureTitle;
        QString pictureText;
        QString failure;
        QRect picture; // the explanatory picture's place in the window
    };

    // The texts every print window and every preview window shows; only the failure message and the
    // picture's place differ from one record to the other.
    static Texts printTexts(const QString& failure, QRect picture);
    static Texts previewTexts(const QString& failure, QRect picture);

    QLabel* panSfondo;
    QLabel* imgSpiegazione;
    PictureFrame* imgLogo; // the picture to print (hidden)
    PictureFrame* imgTemp; // the default picture (hidden)
    QPushButton* btnAnnulla;
    QPushButton* btnStampa;

    // Builds the page, prepares it and prints or previews it; whatever fails on the way (a missing
    // control, a picture too large for memory, no printer) is told once in a warning: `failure`, or
    // that no printer is installed when that is the cause. A closed print dialog is not a failure.
    static void output(QWidget* parent, Output output, const QString& reportName,
                       const std::function<std::unique_ptr<report::Report>()>& build, const QString& failure);

    // The explanatory picture: a title and a short text, drawn on white.
    static QImage explanation(QSize size, const QString& title, const QString& text);

protected:
    SheetPrintWindow(QWidget* owner, Output output, Texts texts, Sheet sheet);

    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FormShow();
    void btnAnnullaClick();
    void btnStampaClick();

    Output m_output;
    Texts m_texts;
    Sheet m_sheet;
};
