/*
 * A photo panel: a visible picture frame beside a column of tool buttons to load, capture from the
 * webcam, save, clear and enlarge. A hidden second frame keeps the placeholder, and
 * showPlaceholder copies it into the visible frame, so that frame holds either a loaded photo or
 * the placeholder. load and save go through PhotoFiles and report failure only by their result.
 * The click handlers add the file dialogs, the messages and the modal webcam and zoom windows.
 */
#include "media/PhotoSlot.h"

#include "media/PhotoFiles.h"
#include "media/TfrmWebCam.h"
#include "media/TfrmZoom.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/ModalRunner.h"
#include "ui/CommandButtons.h"
#include "ui/PictureFrame.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The frame size used when no placeholder picture is given; otherwise the placeholder's own size
// is used.
const QSize defaultPhotoSize(370, 260);
} // namespace

PhotoSlot::PhotoSlot(const Options& options, QWidget* parent)
    : QWidget(parent)
    , m_webcamTag(options.webcamTag) {
    // Every child's name takes the same suffix, so several slots in one window keep distinct
    // object names.
    setObjectName(QString(QStringLiteral("pnlFoto") + options.suffix));
    const QSize size = options.placeholder.isNull() ? defaultPhotoSize : options.placeholder.size();

    imgFoto = new PictureFrame(this);
    imgFoto->setObjectName(QString(QStringLiteral("imgFoto") + options.suffix));
    // Two pixels larger both ways than the placeholder, leaving room for the one-pixel border on
    // each side: 370 × 260 becomes 372 × 262.
    imgFoto->setFrameSize(size + QSize(2, 2));
    imgFoto->setFrameShape(QFrame::Box);
    imgFoto->setStyleSheet(QStringLiteral("PictureFrame { background: white; border: 1px solid #9AA8B6; }"));
    imgBianco = new PictureFrame(this);
    imgBianco->setObjectName(QString(QStringLiteral("imgBianco") + options.suffix));
    imgBianco->setFrameSize(size);
    imgBianco->setPicture(options.placeholder);
    // Never shown; it only keeps the placeholder picture for showPlaceholder.
    imgBianco->hide();

    auto* commands = new QVBoxLayout;
    commands->setSpacing(2);
    commands->setContentsMargins(0, 0, 0, 0);
    btnCaricaFoto = addCommand(QString(QStringLiteral("btnCaricaFoto") + options.suffix),
                               QStringLiteral("document-open"), options.loadStatus);
    commands->addWidget(btnCaricaFoto);
    // Only a slot with a webcam tag gets the capture button.
    if (!m_webcamTag.isEmpty()) {
        btnAcquisisciFoto =
            addCommand(QString(QStringLiteral("btnAcquisisciFoto") + options.suffix),
                       QStringLiteral("camera-photo"), QStringLiteral("Acquisisci la foto da webcam."));
        commands->addWidget(btnAcquisisciFoto);
        connect(btnAcquisisciFoto, &QToolButton::clicked, this, &PhotoSlot::btnAcquisisciFotoClick);
    }
    btnSalvaFoto = addCommand(QString(QStringLiteral("btnSalvaFoto") + options.suffix),
                              QStringLiteral("document-save-as"), QStringLiteral("Salva la foto su disco."));
    btnCancFoto = addCommand(QString(QStringLiteral("btnCancFoto") + options.suffix),
                             QStringLiteral("edit-delete"), QStringLiteral("Cancella la foto."));
    btnZoomFoto =
        addCommand(QString(QStringLiteral("btnZoomFoto") + options.suffix), QStringLiteral("zoom-in"),
                   QStringLiteral("Visualizza la foto nelle sue dimensioni reali."));
    commands->addWidget(btnSalvaFoto);
    commands->addWidget(btnCancFoto);
    commands->addWidget(btnZoomFoto);
    // The stretch keeps the buttons packed at the top of the column.
    commands->addStretch();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(imgFoto);
    row->addLayout(commands);

    connect(btnCaricaFoto, &QToolButton::clicked, this, &PhotoSlot::btnCaricaFotoClick);
    connect(btnSalvaFoto, &QToolButton::clicked, this, &PhotoSlot::btnSalvaFotoClick);
    connect(btnCancFoto, &QToolButton::clicked, this, &PhotoSlot::btnCancFotoClick);
    connect(btnZoomFoto, &QToolButton::clicked, this, &PhotoSlot::btnZoomFotoClick);
    // A new slot starts with the placeholder in view.
    showPlaceholder();
}

QToolButton* PhotoSlot::addCommand(const QString& name, const QString& icon, const QString& status) {
    return CommandButtons::picture(
        this, name, QIcon(QString(QStringLiteral(":/media/icons/") + icon + QStringLiteral(".png"))), 24,
        status);
}

QImage PhotoSlot::picture() const {
    return imgFoto->picture();
}

void PhotoSlot::setPicture(const QImage& picture) {
    imgFoto->setPicture(picture);
}

void PhotoSlot::showPlaceholder() {
    imgFoto->setPicture(imgBianco->picture());
}

bool PhotoSlot::load(const QString& path) {
    const QImage photo = PhotoFiles::read(path);
    if (photo.isNull()) {
        // A failed load replaces whatever was shown with the placeholder and answers false; the
        // caller decides whether to say so.
        showPlaceholder();
        return false;
    }
    setPicture(photo);
    return true;
}

bool PhotoSlot::save(const QString& path) {
    // A failed write (a full disk, say) must not swap the photo for the placeholder: the next Salva
    // would write the placeholder over the photo saved before.
    return PhotoFiles::write(picture(), path);
}

QString PhotoSlot::notSavedWarning(const QStringList& paths, bool retry) {
    QStringList names;
    for (const QString& path : paths)
        names << QFileInfo(path).fileName();
    QString text =
        names.size() == 1
            ? QStringLiteral("Attenzione: non è stato possibile salvare la foto nel file %1.").arg(names[0])
            : QStringLiteral("Attenzione: non è stato possibile salvare le foto nei file %1.")
                  .arg(names.join(QStringLiteral(" e ")));
    // With retry the text adds, after a blank line (CR LF pairs), that the photo stays in the
    // sheet and Salva can be pressed again, in the singular or plural to match.
    if (retry)
        text += names.size() == 1
                    ? QStringLiteral("\r\n\r\nLa foto resta nella scheda: premere di nuovo Salva per "
                                     "salvarla, per esempio dopo aver liberato spazio sul disco.")
                    : QStringLiteral("\r\n\r\nLe foto restano nella scheda: premere di nuovo Salva per "
                                     "salvarle, per esempio dopo aver liberato spazio sul disco.");
    return text;
}

void PhotoSlot::btnCaricaFotoClick() {
    const QString path = FileDialogs::openFile(
        window(), QStringLiteral("Selezionare un file di immagine in formato Jpeg o Bitmap."), {},
        QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"));
    // An empty path means the dialog was cancelled. A load that fails says nothing and leaves the
    // placeholder in view.
    if (!path.isEmpty())
        load(path);
}

void PhotoSlot::btnAcquisisciFotoClick() {
    TfrmWebCam webcam(window());
    // The slot passes its tag to the webcam window through lblMemory and runs that window modally.
    webcam.lblMemory->setText(m_webcamTag);
    ModalRunner::exec(webcam);
}

void PhotoSlot::btnSalvaFotoClick() {
    const QString path = FileDialogs::saveFile(
        window(), QStringLiteral("Selezionare la cartella in cui si desidera salvare il file Jpeg."),
        QStringLiteral("Foto.jpg"), QStringLiteral("File Jpeg (*.jpg)"));
    if (!path.isEmpty() && !save(path))
        Messages::show(window(), MessageKind::Warning, notSavedWarning({path}, false));
}

void PhotoSlot::btnCancFotoClick() {
    // Clearing only swaps in the placeholder; no file is deleted.
    showPlaceholder();
}

void PhotoSlot::btnZoomFotoClick() {
    TfrmZoom zoom(window());
    // The zoom window gets the picture in view, which may be the placeholder.
    zoom.setPicture(picture());
    ModalRunner::exec(zoom);
}
