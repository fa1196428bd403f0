/*
 * Edits the logo in memory and stores it only when applied. imgLogo shows the picture being
 * edited. Two hidden frames hold what it can be reset to: imgTemp the euro placeholder at logo
 * size, and imgBianco a small white picture used for removal. Each non-spontaneous show reloads
 * the logo file, Sfoglia loads a chosen file, and a missing or unreadable file falls back to the
 * placeholder. Applica writes imgLogo's picture to logoPath() and accepts; Annulla rejects and
 * writes nothing.
 */
#include "media/TfrmLogo.h"

#include "media/PhotoFiles.h"
#include "media/Placeholders.h"
#include "platform/FileDialogs.h"
#include "ui/ClickLabel.h"
#include "ui/PictureFrame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
// The logo's size in pixels. The frames around it are 2 pixels larger for their 1-pixel border, so
// the heading is drawn 299 pixels wide to match.
const QSize logoSize(297, 184);

// The heading that tells the user what kind of picture to load.
QPixmap heading(int width) {
    // 46 pixels high, with a left-to-right gradient behind the text.
    QPixmap pixmap(width, 46);
    QPainter p(&pixmap);
    QLinearGradient fill(0, 0, width, 0);
    fill.setColorAt(0, QColor(0x1E, 0x4F, 0xA8));
    fill.setColorAt(1, QColor(0x5C, 0x9D, 0xE8));
    p.fillRect(pixmap.rect(), fill);
    p.setPen(Qt::white);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    // The text is kept 10 pixels from the sides and 4 from top and bottom, and wraps onto a
    // further line if it does not fit.
    p.drawText(pixmap.rect().adjusted(10, 4, -10, -4), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Caricare il logo come immagine JPEG o Bitmap di 297 x 184 pixel."));
    return pixmap;
}

QPixmap smallEuro() {
    // A 24 by 24 euro sign for the reset button.
    QPixmap pixmap = QPixmap::fromImage(Placeholders::euroLogo(QSize(24, 24)));
    return pixmap;
}

// A 2 by 2 white picture. It replaces a removed logo and, after Applica, is what gets written to
// the logo file.
QImage whitePicture() {
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}
} // namespace

TfrmLogo::TfrmLogo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmLogo"));
    setWindowTitle(QStringLiteral(" Impostazione logo"));

    imgTitolo = new QLabel(this);
    imgTitolo->setObjectName(QStringLiteral("imgTitolo"));
    imgTitolo->setPixmap(heading(logoSize.width() + 2));
    imgLogo = new PictureFrame(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setFrameSize(logoSize + QSize(2, 2));
    imgLogo->setStyleSheet(QStringLiteral("PictureFrame { background: white; border: 1px solid #9AA8B6; }"));
    imgTemp = new PictureFrame(this);
    imgTemp->setObjectName(QStringLiteral("imgTemp"));
    // imgTemp is never shown; it only keeps the placeholder for the fallbacks below.
    imgTemp->setPicture(Placeholders::euroLogo(logoSize));
    imgTemp->hide();
    imgBianco = new PictureFrame(this);
    imgBianco->setObjectName(QStringLiteral("imgBianco"));
    imgBianco->setPicture(whitePicture());
    imgBianco->hide();

    imgEuro = new ClickLabel(this);
    imgEuro->setObjectName(QStringLiteral("imgEuro"));
    imgEuro->setPixmap(smallEuro());
    imgEuro->setToolTip(QStringLiteral("Ripristina il logo predefinito."));
    btnCancLogo = new ClickLabel(this);
    btnCancLogo->setObjectName(QStringLiteral("btnCancLogo"));
    btnCancLogo->setPixmap(QPixmap(QStringLiteral(":/media/icons/edit-delete.png")));
    btnCancLogo->setToolTip(QStringLiteral("Rimuove il logo."));

    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnSfoglia = new QPushButton(QStringLiteral("Sfoglia..."), this);
    btnSfoglia->setObjectName(QStringLiteral("btnSfoglia"));
    btnApplica = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    btnApplica->setObjectName(QStringLiteral("btnApplica"));

    auto* under = new QHBoxLayout;
    under->addWidget(imgEuro);
    under->addStretch();
    under->addWidget(btnCancLogo);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAnnulla);
    buttons->addWidget(btnSfoglia);
    buttons->addWidget(btnApplica);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(imgTitolo);
    layout->addWidget(imgLogo);
    layout->addLayout(under);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnSfoglia, &QPushButton::clicked, this, &TfrmLogo::btnSfogliaClick);
    connect(btnApplica, &QPushButton::clicked, this, &TfrmLogo::btnApplicaClick);
    connect(btnCancLogo, &ClickLabel::clicked, this, &TfrmLogo::btnCancLogoClick);
    connect(imgEuro, &ClickLabel::clicked, this, &TfrmLogo::imgEuroClick);
}

QString TfrmLogo::logoPath() {
    return PhotoFiles::logo();
}

void TfrmLogo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Shows that come from the window system, such as a restore after minimising, skip the reload,
    // so an unapplied choice stays on screen. A show the program asks for, as in a modal run,
    // reloads the file.
    if (event->spontaneous())
        return;
    const QImage logo = PhotoFiles::read(logoPath());
    // A null image (no file yet, or one that cannot be read) shows the euro placeholder.
    imgLogo->setPicture(logo.isNull() ? imgTemp->picture() : logo);
}

void TfrmLogo::btnSfogliaClick() {
    const QString path = FileDialogs::openFile(
        this, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."), {},
        QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"));
    // A cancelled dialog keeps the current picture.
    if (path.isEmpty())
        return;
    const QImage logo = PhotoFiles::read(path);
    // An unreadable file replaces the current picture with the placeholder, not with what was
    // there before.
    imgLogo->setPicture(logo.isNull() ? imgTemp->picture() : logo);
}

void TfrmLogo::btnCancLogoClick() {
    imgLogo->setPicture(imgBianco->picture());
}

void TfrmLogo::imgEuroClick() {
    imgLogo->setPicture(imgTemp->picture());
}

void TfrmLogo::btnApplicaClick() {
    // A failed write leaves the old file whole (written through a temporary copy) and says nothing.
    PhotoFiles::write(imgLogo->picture(), logoPath(), "bmp");
    // The window closes whether or not the write succeeded.
    accept();
}
