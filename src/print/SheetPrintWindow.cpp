/*
 * A small fixed-size dialog that explains a print or a preview before running it. Each time the
 * program shows it, it centres itself on its owner and fetches the sheet's picture into the hidden
 * imgLogo frame, falling back to the default logo kept in imgTemp. Stampa passes that picture to
 * the sheet's builder through the static output(), which builds, prepares, prints or previews, and
 * warns on failure, and then closes the dialog. ClientSheetOutput calls output() directly, without
 * a window.
 */
#include "print/SheetPrintWindow.h"

#include "media/Placeholders.h"
#include "platform/Messages.h"
#include "report/ReportLayout.h"
#include "report/ReportOutput.h"
#include "ui/HouseStyle.h"
#include "ui/PictureFrame.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

#include <exception>

SheetPrintWindow::SheetPrintWindow(QWidget* owner, Output output, Texts texts, Sheet sheet)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_output(output)
    , m_texts(std::move(texts))
    , m_sheet(std::move(sheet)) {
    setWindowTitle(m_texts.caption);
    // The children below are placed at fixed pixel positions, which this fixed size keeps valid.
    setFixedSize(364, 287);

    panSfondo = new QLabel(this);
    panSfondo->setObjectName(QStringLiteral("panSfondo"));
    panSfondo->setGeometry(18, 18, 326, 215);
    panSfondo->setAutoFillBackground(true);
    panSfondo->setStyleSheet(QStringLiteral("background: white;"));

    imgSpiegazione = new QLabel(this);
    imgSpiegazione->setObjectName(QStringLiteral("imgSpiegazione"));
    imgSpiegazione->setGeometry(m_texts.picture);
    // The image is drawn at the label's own size, so it is shown unscaled.
    imgSpiegazione->setPixmap(
        QPixmap::fromImage(explanation(m_texts.picture.size(), m_texts.pictureTitle, m_texts.pictureText)));

    // imgTemp keeps the default logo as FormShow's fallback, and imgLogo holds the picture passed
    // to the builder. Both stay hidden.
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
        // No button becomes the dialog's default, so pressing Enter does not start the output.
        button->setAutoDefault(false);
    }

    connect(btnAnnulla, &QPushButton::clicked, this, &SheetPrintWindow::btnAnnullaClick);
    connect(btnStampa, &QPushButton::clicked, this, &SheetPrintWindow::btnStampaClick);
}

SheetPrintWindow::Texts SheetPrintWindow::printTexts(const QString& failure, QRect picture) {
    return {QStringLiteral(" Stampa documento"),
            QStringLiteral("Stampa"),
            QStringLiteral("Stampa documento"),
            QStringLiteral("Il documento verrà stampato su carta con i dati digitati nei campi di "
                           "testo.\n\nPremere Stampa per avviare la stampa oppure Annulla per "
                           "annullare l'operazione."),
            failure,
            picture};
}

SheetPrintWindow::Texts SheetPrintWindow::previewTexts(const QString& failure, QRect picture) {
    return {QStringLiteral(" Anteprima di stampa"),
            QStringLiteral("Mostra anteprima"),
            QStringLiteral("Anteprima di stampa"),
            QStringLiteral("I dati verranno mostrati sullo schermo così come appariranno in "
                           "stampa.\n\nPremere Mostra anteprima per vedere il documento prima "
                           "di stamparlo su carta."),
            failure,
            picture};
}

// The sheet icon takes x 14 to 60, and six ruled lines run 8 apart from y 24 to 64. The title and
// the text start at x 74 and leave 10 pixels on the right; the text ends 10 pixels above the
// bottom.
QImage SheetPrintWindow::explanation(QSize size, const QString& title, const QString& text) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // A sheet of paper with lines of text, the same for both windows.
    const QRectF sheet(14, 14, 46, 60);
    p.setPen(QPen(HouseStyle::printBlue, 1.5));
    p.setBrush(QColor(0xF5, 0xF5, 0xF5));
    p.drawRect(sheet);
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(sheet.left() + 7, sheet.top() + 10 + i * 8),
                   QPointF(sheet.right() - 7, sheet.top() + 10 + i * 8));

    QFont heading(QStringLiteral("Verdana"));
    heading.setPixelSize(16);
    heading.setBold(true);
    p.setFont(heading);
    p.setPen(HouseStyle::printBlue);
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
    // Shows the window system starts on its own, such as a restore, neither move the window nor
    // fetch the picture again.
    if (event->spontaneous())
        return;
    if (QWidget* owner = parentWidget())
        move(owner->geometry().center() - rect().center());
    FormShow();
}

void SheetPrintWindow::paintEvent(QPaintEvent*) {
    // Only the background gradient is painted here; the children draw on top of it.
    HouseStyle::paintGradientToWhite(this, HouseStyle::printBlue);
}

void SheetPrintWindow::FormShow() {
    // Taken again at every opening, so a logo changed or removed since the last printout shows.
    QImage picture;
    try {
        // The picture source may throw, for example when a file cannot be read. Only
        // std::exception is caught.
        picture = m_sheet.picture(parentWidget());
    } catch (const std::exception&) {
        // No picture to be had: the default one prints, without a word.
    }
    // A null picture prints the default logo held in imgTemp.
    imgLogo->setPicture(picture.isNull() ? imgTemp->picture() : picture);
}

void SheetPrintWindow::btnAnnullaClick() {
    reject();
}

void SheetPrintWindow::btnStampaClick() {
    // The owner's controls are read at the click, together with the picture fetched when the
    // window was shown.
    output(
        this, m_output, m_sheet.reportName,
        [this] { return m_sheet.build(parentWidget(), imgLogo->picture()); }, m_texts.failure);
    // The dialog closes after printing, after a cancelled print dialog and after a failure alike,
    // since output() has already warned.
    accept();
}

void SheetPrintWindow::output(QWidget* parent, Output output, const QString& reportName,
                              const std::function<std::unique_ptr<report::Report>()>& build,
                              const QString& failure) {
    // Only std::exception is caught; anything else leaves this function.
    try {
        const auto sheet = build();
        // The pages are laid out before any print dialog opens, so a layout failure stops the
        // output first.
        const std::vector<report::PreparedPage> pages = report::prepare(*sheet);
        if (output == Output::Print)
            // A user who closes the print dialog has chosen not to print: no message.
            report::print(parent, reportName, pages);
        else
            report::preview(parent, reportName, pages);
    } catch (const std::exception& e) {
        // Whatever failed, the rest is skipped and the user is told once.
        Messages::show(parent, MessageKind::Warning, report::failureMessage(e, failure));
    }
}
