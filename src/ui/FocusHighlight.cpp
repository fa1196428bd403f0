/*
 * Shows a frame while its edit has the focus and hides it otherwise, through an event filter on
 * the edit.
 */
#include "ui/FocusHighlight.h"

#include "ui/HouseStyle.h"

#include <QEvent>
#include <QWidget>

namespace {

class FrameFollower : public QObject {
public:
    FrameFollower(QWidget* edit, QWidget* frame)
        : QObject(edit)
        , m_frame(frame) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            m_frame->show();
        else if (event->type() == QEvent::FocusOut)
            m_frame->hide();
        // The filter only watches the events, so the edit still handles its own focus changes.
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_frame;
};

} // namespace

namespace FocusHighlight {

void bindFrame(QWidget* edit, QWidget* frame) {
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, HouseStyle::focusYellow);
    frame->setPalette(palette);
    // The frame goes below its siblings so that the edit is painted over it.
    frame->lower();
    // The filter sees only later focus changes, so the frame's starting state is set here.
    frame->setVisible(edit->hasFocus());
    edit->installEventFilter(new FrameFollower(edit, frame));
}

} // namespace FocusHighlight
