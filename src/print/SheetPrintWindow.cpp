#include "print/SheetPrintWindow.h"

#include "media/PhotoFiles.h"
#include "media/Placeholders.h"
#include "platform/Messages.h"
#include "print/OwnerSheets.h"
#include "report/ReportLayout.h"
#include "ui/PictureFrame.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

#include <exception>

SheetPrintWindow::SheetPrintWindow(QWidget* owner, Texts texts)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_texts(std::move(texts)) {
    setWindowTitle(m_texts.caption);
    setFixedSize(364, 287);

    panSfondo = new QLabel(this);
    panSfondo->setObjectName(QStringLiteral("panSfondo"));
    panSfondo->setGeometry(18, 18, 326, 215);
    panSfondo->setAutoFillBackground(true);
    panSfondo->setStyleSheet(QStringLiteral("background: white;"));

    imgSpiegazione = new QLabel(this);
    imgSpiegazione->setObjectName(QStringLiteral("imgSpiegazione"));
    imgSpiegazione->setGeometry(m_texts.picture);
    imgSpiegazione->setPixmap(
        QPixmap::fromImage(explanation(m_texts.picture.size(), m_texts.pictureTitle, m_texts.pictureText)));

    const QImage defaultLogo = Placeholders::euroLogo();
    imgTemp = new PictureFrame(this);
    imgTemp->setObjectName(QStringLiteral("imgTemp"));
    imgTemp->setPicture(defaultLogo);
    imgTemp->hide();
    imgLogo = new PictureFrame(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPicture(defaultLogo);
    imgLogo->hide();

    const QFont verdana(QStringLiteral("Verdana"), 9);
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnAnnulla->setGeometry(18, 243, 145, 28);
    btnStampa = new QPushButton(m_texts.button, this);
    btnStampa->setObjectName(QStringLiteral("btnStampa"));
    btnStampa->setGeometry(200, 243, 145, 28);
    for (QPushButton* button : {btnAnnulla, btnStampa}) {
        button->setFont(verdana);
        button->setCursor(Qt::PointingHandCursor);
        button->setAutoDefault(false);
    }

    connect(btnAnnulla, &QPushButton::clicked, this, &SheetPrintWindow::btnAnnullaClick);
    connect(btnStampa, &QPushButton::clicked, this, &SheetPrintWindow::btnStampaClick);
}

QImage SheetPrintWindow::explanation(QSize size, const QString& title, const QString& text) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // A sheet of paper with lines of text, the same for both windows.
    const QRectF sheet(14, 14, 46, 60);
    p.setPen(QPen(QColor(0x42, 0x7A, 0xA8), 1.5));
    p.setBrush(QColor(0xF5, 0xF5, 0xF5));
    p.drawRect(sheet);
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(sheet.left() + 7, sheet.top() + 10 + i * 8),
                   QPointF(sheet.right() - 7, sheet.top() + 10 + i * 8));

    QFont heading(QStringLiteral("Verdana"));
    heading.setPixelSize(16);
    heading.setBold(true);
    p.setFont(heading);
    p.setPen(QColor(0x42, 0x7A, 0xA8));
    p.drawText(QRectF(74, 14, size.width() - 84, 40), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               title);

    QFont body(QStringLiteral("Verdana"));
    body.setPixelSize(11);
    p.setFont(body);
    p.setPen(QColor(0x33, 0x33, 0x33));
    p.drawText(QRectF(74, 60, size.width() - 84, size.height() - 70),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return image;
}

void SheetPrintWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (QWidget* owner = parentWidget())
        move(owner->geometry().center() - rect().center());
    FormShow();
}

void SheetPrintWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(0x42, 0x7A, 0xA8));
    gradient.setColorAt(1, Qt::white);
    p.fillRect(rect(), gradient);
}

void SheetPrintWindow::FormShow() {
    // Read again at every opening, so a logo changed or removed since the last printout shows.
    const QImage logo = PhotoFiles::read(PhotoFiles::logo());
    imgLogo->setPicture(logo.isNull() ? imgTemp->picture() : logo);
}

void SheetPrintWindow::btnAnnullaClick() {
    reject();
}

void SheetPrintWindow::btnStampaClick() {
    try {
        const auto sheet = OwnerSheets::workOrder(parentWidget(), imgLogo->picture());
        output(report::prepare(*sheet));
    } catch (const std::exception&) {
        // Whatever failed (a missing control, a picture too large for memory, no printer), the
        // rest is skipped and the user is told once.
        Messages::show(this, MessageKind::Warning, m_texts.failure);
    }
    accept();
}
