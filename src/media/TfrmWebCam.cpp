/*
 * Shows the camera's live picture, freezes one frame as the captured photo, and either saves it as
 * a JPEG or copies it into a photo frame of the calling window. Frames are announced on the
 * device's thread and posted to a mailbox. The mailbox hands them to showFrame on the window's
 * thread, which draws them in imgCamera; Cattura copies imgCamera into imgTarget. The hidden
 * imgBianco keeps the webcam placeholder: the live frame shows it until frames arrive, and it is
 * put back in imgTarget when a save fails. The camera is stopped on import, in done() and in the
 * destructor.
 */
#include "media/TfrmWebCam.h"

#include "media/CameraDevice.h"
#include "media/FrameMailbox.h"
#include "media/PhotoFiles.h"
#include "media/Placeholders.h"
#include "platform/FileDialogs.h"
#include "ui/ArchiveGuard.h"
#include "ui/NamedControls.h"
#include "ui/PictureFrame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace {
// The picture size; each frame is 2 pixels larger for its 1-pixel border.
const QSize pictureSize(366, 274);

PictureFrame* pictureFrame(QWidget* parent, const QString& name) {
    auto* frame = new PictureFrame(parent);
    frame->setObjectName(name);
    frame->setFrameSize(pictureSize + QSize(2, 2));
    frame->setStyleSheet(QStringLiteral("PictureFrame { background: #F4F7FA; border: 1px solid #9AA8B6; }"));
    return frame;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setMinimumHeight(30);
    return b;
}
} // namespace

TfrmWebCam::TfrmWebCam(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmWebCam"));
    setWindowTitle(QStringLiteral(" Cattura foto con webcam"));

    imgCamera = pictureFrame(this, QStringLiteral("imgCamera"));
    imgTarget = pictureFrame(this, QStringLiteral("imgTarget"));
    imgBianco = pictureFrame(this, QStringLiteral("imgBianco"));
    imgBianco->hide();
    imgBianco->setPicture(Placeholders::webcam(pictureSize));
    // Until the camera runs, the live frame shows the placeholder, so Cattura before Accendi
    // captures the placeholder.
    imgCamera->setPicture(imgBianco->picture());
    imgTarget->setPicture(Placeholders::photoCamera(pictureSize));

    btnAccendi = button(this, QStringLiteral("btnAccendi"), QStringLiteral("Accendi webcam"));
    btnSpegni = button(this, QStringLiteral("btnSpegni"), QStringLiteral("Spegni webcam"));
    btnCattura = button(this, QStringLiteral("btnCattura"), QStringLiteral("Cattura foto"));
    btnSalvaFotogramma =
        button(this, QStringLiteral("btnSalvaFotogramma"), QStringLiteral("Salva foto su disco"));
    btnImportaFoto = button(this, QStringLiteral("btnImportaFoto"), QStringLiteral("Importa foto in scheda"));
    btnClose = button(this, QStringLiteral("btnClose"), QStringLiteral("Annulla"));
    lblMemory = NamedControls::addCallerTag(this);

    auto* captionCamera = new QLabel(QStringLiteral("Immagine della webcam:"), this);
    auto* captionTarget = new QLabel(QStringLiteral("Foto catturata:"), this);
    auto* grid = new QGridLayout;
    grid->addWidget(captionCamera, 0, 0);
    grid->addWidget(captionTarget, 0, 1);
    grid->addWidget(imgCamera, 1, 0);
    grid->addWidget(imgTarget, 1, 1);
    auto* left = new QHBoxLayout;
    left->addWidget(btnAccendi);
    left->addWidget(btnSpegni);
    left->addWidget(btnCattura);
    auto* right = new QHBoxLayout;
    right->addWidget(btnSalvaFotogramma);
    right->addWidget(btnImportaFoto);
    grid->addLayout(left, 2, 0);
    grid->addLayout(right, 2, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The callback holds a raw this; the destructor closes the mailbox before anything else.
    m_mailbox = FrameMailbox::create(this, [this](const QImage& frame) { showFrame(frame); });
    // The lambda below keeps its own copy of the mailbox pointer and runs directly on the device's
    // thread. It lives as long as the connection, whose context object is the camera.
    m_camera = CameraDevice::create();
    // The device announces frames on its own thread; the mailbox brings them here.
    connect(
        m_camera.get(), &CameraDevice::frameReady, m_camera.get(),
        [mailbox = m_mailbox](const QImage& frame) { mailbox->post(frame); }, Qt::DirectConnection);

    connect(btnAccendi, &QPushButton::clicked, this, &TfrmWebCam::btnAccendiClick);
    connect(btnSpegni, &QPushButton::clicked, this, &TfrmWebCam::btnSpegniClick);
    connect(btnCattura, &QPushButton::clicked, this, &TfrmWebCam::btnCatturaClick);
    connect(btnSalvaFotogramma, &QPushButton::clicked, this, &TfrmWebCam::btnSalvaFotogrammaClick);
    connect(btnImportaFoto, &QPushButton::clicked, this, &TfrmWebCam::btnImportaFotoClick);
    connect(btnClose, &QPushButton::clicked, this, &TfrmWebCam::btnCloseClick);
}

TfrmWebCam::~TfrmWebCam() {
    // Closed before the camera stops; frames announced in between still go only to the mailbox,
    // never straight to this window.
    m_mailbox->close();
    m_camera->stop();
}

void TfrmWebCam::showFrame(const QImage& frame) {
    // Frames must reach this only through the mailbox, on the window's thread.
    Q_ASSERT(QThread::currentThread() == thread());
    imgCamera->setPicture(frame);
}

// With no camera the device does nothing: the window stays as it was and says nothing.
void TfrmWebCam::btnAccendiClick() {
    m_camera->start();
}

void TfrmWebCam::btnSpegniClick() {
    m_camera->stop();
}

void TfrmWebCam::btnCatturaClick() {
    // Copies what the live frame shows now: the last frame received after Spegni, or the
    // placeholder if no frame has arrived yet.
    imgTarget->setPicture(imgCamera->picture());
}

void TfrmWebCam::btnSalvaFotogrammaClick() {
    const QString path = FileDialogs::saveFile(
        this, QStringLiteral("Selezionare la cartella in cui si desidera salvare il file Jpeg."),
        QStringLiteral("Foto.jpg"), QStringLiteral("File Jpeg (*.jpg)"));
    // A cancelled dialog saves nothing and keeps the photo.
    if (path.isEmpty())
        return;
    // A failed write discards the captured photo: imgTarget goes back to the webcam placeholder.
    if (!PhotoFiles::write(imgTarget->picture(), path))
        imgTarget->setPicture(imgBianco->picture());
}

void TfrmWebCam::btnImportaFotoClick() {
    // Stopped before the photo is copied and the window closes.
    m_camera->stop();
    const QString tag = lblMemory->text();
    QString target;
    // "foto01" fills "imgFoto" and "foto02" fills "imgFoto02"; any other tag leaves target empty,
    // so nothing is copied.
    if (tag == QLatin1StringView("foto01"))
        target = QStringLiteral("imgFoto");
    else if (tag == QLatin1StringView("foto02"))
        target = QStringLiteral("imgFoto02");
    if (!target.isEmpty()) {
        const QImage picture = imgTarget->picture();
        // A caller without the frame gets nothing; the window closes all the same.
        ArchiveGuard::runSilently([&] { NamedControls::setPicture(parentWidget(), target, picture); });
    }
    // Accepted even when nothing was copied.
    accept();
}

void TfrmWebCam::btnCloseClick() {
    // Ends through done(), so the camera is stopped here too.
    reject();
}

void TfrmWebCam::done(int result) {
    // However the window ends (buttons, Escape), the camera is off afterwards.
    m_camera->stop();
    QDialog::done(result);
}
