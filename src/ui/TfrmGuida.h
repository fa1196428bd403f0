#pragma once

#include <QDialog>

class ClickLabel;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The help window: one help page (title and body) chosen by the window that opens it, and a link
// to the printed manual beside the program.
class TfrmGuida : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget* parent = nullptr);

    // The body's paragraphs are separated by CR LF CR LF.
    void setPage(const QString& title, const QString& body);

    QLabel* imgBanner;
    QLabel* lblTitolo;
    QPlainTextEdit* txtGuida;
    ClickLabel* imgPDF;
    ClickLabel* lnkWeb;
    QPushButton* btnChiudi;

    // The text handed to the desktop to open the manual: the quoted path of "Guida.pdf".
    static QString manualCommand();

private:
    void lnkWebClick();
    void btnChiudiClick();
};
