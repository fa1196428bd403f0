#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class PictureFrame;
class QToolButton;

// One photo of a record on screen: the frame that holds the photo at its full size, the hidden
// placeholder that stands for a missing photo, and the commands beside the frame (load from file,
// take from webcam, save to file, delete, enlarge). The work-order window has two, the vehicle
// window one. Control names carry the slot's suffix ("" or "02"), as the windows name them.
class PhotoSlot : public QWidget {
    Q_OBJECT

public:
    struct Options {
        QString suffix;     // "" for the first photo, "02" for the second
        QImage placeholder; // the picture of a missing photo, at the frame's size
        QString loadStatus; // the status text of the load command (it differs between windows)
        QString webcamTag;  // the webcam window's tag; empty: no webcam command
    };

    PhotoSlot(const Options& options, QWidget* parent = nullptr);

    PictureFrame* imgFoto;
    PictureFrame* imgBianco;
    QToolButton* btnCaricaFoto;
    QToolButton* btnAcquisisciFoto = nullptr;
    QToolButton* btnSalvaFoto;
    QToolButton* btnCancFoto;
    QToolButton* btnZoomFoto;

    QImage picture() const;
    void setPicture(const QImage& picture);
    void showPlaceholder();

    // The record's photo file into the frame; false (and the placeholder) when it cannot be read.
    bool load(const QString& path);
    // The frame into the record's photo file; false when it cannot be written. The frame keeps its
    // picture either way, so that the next Salva can still write it.
    bool save(const QString& path);

    // The warning after photos could not be written into `paths`; `retry` adds that the photos stay
    // in the record on screen for the next Salva.
    static QString notSavedWarning(const QStringList& paths, bool retry);

    void btnCaricaFotoClick();
    void btnAcquisisciFotoClick();
    void btnSalvaFotoClick();
    void btnCancFotoClick();
    void btnZoomFotoClick();

private:
    QToolButton* addCommand(const QString& name, const QString& icon, const QString& status);

    QString m_webcamTag;
};
