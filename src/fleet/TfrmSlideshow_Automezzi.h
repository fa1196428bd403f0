#pragma once

#include "archive/Record.h"
#include "media/PictureScreen.h"

class QLabel;
class QTimer;

// The fleet's photos one after the other, full screen, every six seconds, in record order and round
// again from the first after the last. Every step opens the archive afresh, so vehicles added in the
// meantime join the cycle. A click closes the window.
class TfrmSlideshow_Automezzi : public PictureScreen {
    Q_OBJECT

public:
    explicit TfrmSlideshow_Automezzi(QWidget* parent = nullptr);

    static constexpr int interval = 6000; // milliseconds

    // The start picture, shown before the first photo and for a photo that cannot be read.
    PictureFrame* imgBianco;
    // The position of the photo on screen: empty before the first, "0" once the last was reached.
    QLabel* lblPosizione;
    QTimer* tmrSlide;

    // One step of the cycle; the timer calls it, and so may a test.
    void tmrSlideTimer();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    Record m_buffer;
    // A step is running: its archive access, or the message it shows, is still going on.
    bool m_stepping = false;
};
