#pragma once

#include <QLabel>

// A picture or a text that works as a command: hand cursor, and press, release and click signals
// so that a link can change colour while the mouse button is held down.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);

signals:
    void pressed();
    void released();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
