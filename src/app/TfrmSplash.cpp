/*
 * Builds the maker's card dialog at a fixed 540x370. The card picture sits on top; below it are a
 * globe icon and the site address, both of which open the maker's site, and Chiudi, which accepts
 * the dialog. The title and the link text come from Maker.
 */
#include "app/TfrmSplash.h"

#include "app/AppArt.h"
#include "app/Maker.h"
#include "platform/OpenURL.h"
#include "ui/ClickLabel.h"
#include "ui/Icons.h"
#include "ui/LinkColours.h"

#include <QPushButton>

TfrmSplash::TfrmSplash(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QString(QStringLiteral(" Torvale - ") + Maker::name()));
    setFixedSize(540, 370);
    setStyleSheet(QStringLiteral("QDialog#frmSplash { background: #E9EEF4; }"));

    imgScheda = new QLabel(this);
    imgScheda->setObjectName(QStringLiteral("imgScheda"));
    imgScheda->setGeometry(20, 20, 500, 280);
    imgScheda->setPixmap(AppArt::makerCard(500, 280));

    imgWeb = new ClickLabel(this);
    imgWeb->setObjectName(QStringLiteral("imgWeb"));
    imgWeb->setGeometry(24, 320, 28, 28);
    imgWeb->setPixmap(Icons::globe(28));

    lnkWeb = new ClickLabel(this);
    lnkWeb->setObjectName(QStringLiteral("lnkWeb"));
    lnkWeb->setText(Maker::site());
    lnkWeb->setGeometry(58, 322, 300, 24);
    LinkColours::attach(lnkWeb, {lnkWeb, imgWeb});

    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    btnChiudi->setGeometry(410, 318, 110, 32);

    connect(lnkWeb, &ClickLabel::clicked, this, &TfrmSplash::lnkWebClick);
    // The icon runs the same handler as the text, so either one opens the site.
    connect(imgWeb, &ClickLabel::clicked, this, &TfrmSplash::lnkWebClick);
    // Chiudi accepts the dialog, while the title-bar close button rejects it instead.
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);

    // Centred on the launcher that opens it.
    if (parent)
        move(parent->window()->frameGeometry().center() - rect().center());
}

// Paints the link in its link colour before opening the page, then opens the same Maker::site
// address that the label shows.
void TfrmSplash::lnkWebClick() {
    LinkColours::paint(lnkWeb, LinkColours::linkColour);
    TMisc::Open(Maker::site());
}
