#pragma once

#include <QDialog>

class ClickLabel;
class QLabel;
class QPushButton;

// The maker's card, with a link to the maker's web site.
class TfrmSplash : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* parent = nullptr);

    QLabel* imgScheda;
    ClickLabel* imgWeb;
    ClickLabel* lnkWeb;
    QPushButton* btnChiudi;

private:
    void lnkWebClick();
};
