#include "fleet/TfrmSlideshow_Automezzi.h"

#include "archive/ArchiveFile.h"
#include "archive/Layouts.h"
#include "archive/TextRules.h"
#include "media/PhotoFiles.h"
#include "media/Placeholders.h"
#include "platform/Messages.h"
#include "ui/ArchiveGuard.h"
#include "ui/PictureFrame.h"
#include "ui/RecordWindow.h"

#include <QLabel>
#include <QShowEvent>
#include <QTimer>

TfrmSlideshow_Automezzi::TfrmSlideshow_Automezzi(QWidget* parent)
    : PictureScreen(parent, QStringLiteral("frmSlideshow_Automezzi"),
                    QStringLiteral(" Slide Show Parco Automezzi"))
    , m_buffer(Layouts::autoparco()) {
    imgBianco = new PictureFrame(this);
    imgBianco->setObjectName(QStringLiteral("imgBianco"));
    imgBianco->setPicture(Placeholders::slideShowStart());
    imgBianco->hide();
    lblPosizione = new QLabel(this);
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    lblPosizione->hide();

    tmrSlide = new QTimer(this);
    tmrSlide->setObjectName(QStringLiteral("tmrSlide"));
    tmrSlide->setInterval(interval);
    connect(tmrSlide, &QTimer::timeout, this, &TfrmSlideshow_Automezzi::tmrSlideTimer);
}

void TfrmSlideshow_Automezzi::showEvent(QShowEvent* event) {
    PictureScreen::showEvent(event);
    if (event->spontaneous())
        return;
    imgFoto->setPicture(imgBianco->picture());
    tmrSlide->start();
}

void TfrmSlideshow_Automezzi::done(int result) {
    tmrSlide->stop();
    PictureScreen::done(result);
}

void TfrmSlideshow_Automezzi::tmrSlideTimer() {
    // A message box runs its own event loop, in which the timer goes on firing: a step that comes
    // while the previous one still shows its message is skipped, so no second box ever stacks up.
    // After an access failure the cycle goes on: the next step tries the archive again.
    if (m_stepping)
        return;
    m_stepping = true;
    bool empty = false;
    qint64 shown = 0;
    ArchiveGuard::run(this, MessageKind::Error, [&] {
        ArchiveFile archive(Layouts::autoparco());
        const QString label = TextRules::trim(lblPosizione->text());
        const qint64 position = label.isEmpty() ? 0 : RecordWindow::wholeNumber(label);
        const qint64 count = archive.count();
        if (count == 0) {
            lblPosizione->clear();
            empty = true;
        } else if (position < count) {
            // The record is read only to step through the archive: none of its fields is shown.
            archive.readAt(position + 1, m_buffer);
            lblPosizione->setText(QString::number(position + 1));
            shown = position + 1;
        } else {
            // The last photo stays one more interval; the next step starts again from the first.
            lblPosizione->setText(QStringLiteral("0"));
        }
    });
    if (empty) {
        tmrSlide->stop();
        Messages::show(this, MessageKind::Information, RecordWindow::emptyArchiveMessage());
        m_stepping = false;
        reject();
        return;
    }
    if (shown > 0) {
        PhotoFiles::makeVehicleFolder();
        const QImage photo = PhotoFiles::read(PhotoFiles::vehiclePhoto(QString::number(shown)));
        imgFoto->setPicture(photo.isNull() ? imgBianco->picture() : photo);
    }
    m_stepping = false;
}
