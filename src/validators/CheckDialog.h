#pragma once

#include "validators/CheckOutcome.h"

#include <QColor>
#include <QDialog>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class QLineEdit;
class QPainter;
class QPushButton;

// The frame the four check windows share: a fixed dialog with a gradient background, a light card
// holding a header picture, a prompt and a strip with the edit box and "Controlla", and "Chiudi"
// below. Each window describes its own look and check; the verdict rules are the same for all:
// a warning keeps the window open with the focus back in the box, a verdict closes it.
class CheckDialog : public QDialog {
    Q_OBJECT

public:
    struct Look {
        QString caption;
        QSize client;
        QColor backgroundTop; // fading to white at the bottom
        QSize panel;          // centred in the client area; the rectangles below are inside it
        QRect card;
        QColor cardOutline;
        QRect header;
        QString title;
        std::function<void(QPainter&, const QRectF&)> drawEmblem; // the picture left of the title
        QString prompt;
        QPoint promptAt;
        QRect strip;
        QColor stripOutline;
        QString editName;
        QRect edit;
        int maxChars; // typing limit of the box
        int fitChars; // characters the box shows whole; its font is sized to them
        QRect controlla;
        QRect chiudi;
        std::function<Checks::Outcome(QStringView)> check;
    };

    CheckDialog(QWidget* owner, const Look& look, const QString& initialText);

    QLineEdit* editBox() const { return m_edit; }

    QPushButton* btnControlla = nullptr;
    QPushButton* btnChiudi = nullptr;

public slots:
    void btnControllaClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Look m_look;
    QLineEdit* m_edit = nullptr;
};
