/*
 * Builds a fixed-size help dialog of 670 by 572 pixels with absolutely placed controls. It holds a
 * banner, a topic title, a read-only wrapped memo for the page text, a PDF icon and link text, and
 * Chiudi. Callers fill the title and text through setPage. Clicking the icon or the link text
 * opens Guida.pdf from the program's folder. Chiudi accepts the dialog. The dialog is centred on
 * the primary screen when it is built.
 */
#include "ui/TfrmGuida.h"

#include "platform/OpenURL.h"
#include "platform/ProgramFolder.h"
#include "ui/ClickLabel.h"
#include "ui/Icons.h"
#include "ui/LinkColours.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

// CustomizeWindowHint with only the title and close hints leaves the title bar with just its close
// button.
TfrmGuida::TfrmGuida(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmGuida"));
    setWindowTitle(QStringLiteral(" Guida all'utilizzo del software"));
    setFixedSize(670, 572);

    imgBanner = new QLabel(this);
    imgBanner->setObjectName(QStringLiteral("imgBanner"));
    // The banner spans the full dialog width, and its pixmap is drawn at exactly that size.
    imgBanner->setGeometry(0, 0, 670, 74);
    imgBanner->setPixmap(Icons::banner(670, 74, QStringLiteral("Guida all'utilizzo del software")));

    lblTitolo = new QLabel(QStringLiteral("Argomento della guida"), this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setGeometry(16, 86, 638, 30);
    QFont titleFont = lblTitolo->font();
    titleFont.setBold(true);
    titleFont.setPointSize(14);
    lblTitolo->setFont(titleFont);
    lblTitolo->setStyleSheet(QStringLiteral("color: #0B2E5C;"));

    txtGuida = new QPlainTextEdit(this);
    txtGuida->setObjectName(QStringLiteral("txtGuida"));
    txtGuida->setGeometry(16, 122, 638, 380);
    txtGuida->setReadOnly(true);
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Words break at a boundary when possible and anywhere otherwise, so a long unbroken token
    // wraps instead of needing the horizontal scroll bar, which is off.
    txtGuida->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    txtGuida->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    txtGuida->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont bodyFont = txtGuida->font();
    bodyFont.setBold(true);
    txtGuida->setFont(bodyFont);

    imgPDF = new ClickLabel(this);
    imgPDF->setObjectName(QStringLiteral("imgPDF"));
    imgPDF->setGeometry(16, 516, 40, 40);
    imgPDF->setPixmap(Icons::pdf(40));
    imgPDF->setToolTip(QStringLiteral("Guida.pdf"));

    lnkWeb = new ClickLabel(this);
    lnkWeb->setObjectName(QStringLiteral("lnkWeb"));
    lnkWeb->setText(QStringLiteral("Visualizza guida in formato PDF"));
    lnkWeb->setGeometry(62, 526, 300, 22);
    LinkColours::attach(lnkWeb, {lnkWeb, imgPDF});

    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    btnChiudi->setGeometry(544, 520, 110, 32);

    connect(lnkWeb, &ClickLabel::clicked, this, &TfrmGuida::lnkWebClick);
    // The icon and the text run the same handler.
    connect(imgPDF, &ClickLabel::clicked, this, &TfrmGuida::lnkWebClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmGuida::btnChiudiClick);

    // With no primary screen the dialog stays where it was placed; with an available area of
    // 1920×1040 at the origin, centres (959,519) and (334,285) give a move to (625,234).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmGuida::setPage(const QString& title, const QString& body) {
    lblTitolo->setText(title);
    // Copied before replacing, so the caller's string is untouched; each CR LF becomes a single
    // line break in the memo.
    txtGuida->setPlainText(QString(body).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QString TfrmGuida::manualCommand() {
    // The quotes keep a folder path with spaces as one argument; no separator is added here, so
    // path() must end with one for the file name to join correctly.
    return QString(QLatin1Char('"') + ProgramFolder::path() + QStringLiteral("Guida.pdf") + QLatin1Char('"'));
}

void TfrmGuida::lnkWebClick() {
    LinkColours::paint(lnkWeb, LinkColours::linkColour);
    TMisc::Open(manualCommand());
}

void TfrmGuida::btnChiudiClick() {
    // accept() closes the dialog with the Accepted result and ends a modal run.
    accept();
}
