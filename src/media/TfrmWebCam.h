#pragma once

#include <QDialog>
#include <memory>

class CameraDevice;
class FrameMailbox;
class PictureFrame;
class QLabel;
class QPushButton;

// Takes a photo with the computer's camera and puts it into photo A or B of the work-order window
// that opened it (tag "foto01" or "foto02" in `lblMemory`).
class TfrmWebCam : public QDialog {
    Q_OBJECT

public:
    explicit TfrmWebCam(QWidget* parent = nullptr);
    ~TfrmWebCam() override;

    PictureFrame* imgCamera;
    PictureFrame* imgTarget;
    PictureFrame* imgBianco;
    QPushButton* btnAccendi;
    QPushButton* btnSpegni;
    QPushButton* btnCattura;
    QPushButton* btnSalvaFotogramma;
    QPushButton* btnImportaFoto;
    QPushButton* btnClose;
    QLabel* lblMemory;

    CameraDevice* camCamera() const { return m_camera.get(); }

    void btnAccendiClick();
    void btnSpegniClick();
    void btnCatturaClick();
    void btnSalvaFotogrammaClick();
    void btnImportaFotoClick();
    void btnCloseClick();

    void done(int result) override;

private:
    void showFrame(const QImage& frame);

    std::shared_ptr<FrameMailbox> m_mailbox;
    std::unique_ptr<CameraDevice> m_camera;
};
